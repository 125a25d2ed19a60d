// Putting the files of one output set (the list, its plot files and its PDF)
// in place together, so that a killed run never leaves old and new files
// mixed. Each file is first complete under its staging name (its own name
// and ".wt~"; a file that several lists share, a plot file of the
// component, under a name of the list's own). Then a marker file naming
// the set's files, each with its staged name and what that file is (size
// and time of its last change), and each file of the component's sets that
// this one leaves as it is, and their number, is written and synced:
// from that moment the set counts as written. The staged files are renamed
// over their targets in the order given, the directory is synced and the
// marker removed. A start that finds a marker completes the set (it
// renames what is still staged). A marker that does not name every file
// allowed, or names one neither staged nor in place (lost, or replaced by
// another program's), puts nothing in place: the old set stays (as far as
// nothing had moved yet) and the files missing are named. Without a marker
// the staged files are leftovers and are removed, so the old set stays
// whole; a staged file that a marker of any list names is never a
// leftover.
#pragma once

#include <string>
#include <vector>

// One file of a set: its target name and its complete staged file.
struct Output_Set_File {
    std::string target;  // "W1_01.oli"
    std::string staged;  // "W1_01.oli.wt~"
    bool always = false; // (recovery) a file of every set: a marker must name it
};

// The marker of the set whose list is the file: its name and ".satz".
std::string Output_Set_Marker_Path(const std::string& list_path);

// The staged name, in this list's set, of a file that the sets of several
// lists share (the component's plot files): "W1_01.W101.SPF.wt~" for the
// list "W1_01.oli" and the target "W101.SPF", in the directory of the
// file the target names (a symbolic link followed).
std::string Output_Set_Shared_Staged_Path(const std::string& list_path, const std::string& target);

// Results of Output_Set_Commit.
inline constexpr int OUTPUT_SET_IN_PLACE = 0;    // every file in place, marker gone
inline constexpr int OUTPUT_SET_NOT_BEGUN = 1;   // the marker could not be written: no file moved, the staged files removed
inline constexpr int OUTPUT_SET_UNFINISHED = 2;  // a rename failed after the marker: the next start completes the set

// Puts the staged files in place (see above). On a failure *failed names
// the file that failed (the marker or a target) and *error the system's
// error number (0 unknown). A failure of the directory's sync at the end is
// no failure: every file is in place. The marker names the absent targets
// as files the set leaves as they are (a plot the list was written
// without), so that a recovery tells them from a line lost.
int Output_Set_Commit(const std::vector<Output_Set_File>& files, const std::string& marker, std::string* failed,
                      int* error, const std::vector<std::string>& absent = {});

// Results of Output_Set_Recover.
inline constexpr int OUTPUT_SET_NO_MARKER = 0;
inline constexpr int OUTPUT_SET_COMPLETED = 1;  // the set of the marker is in place now
// A marker that cannot be read as written, or that does not name every
// file of its set (*lost names those known): removed, nothing renamed.
inline constexpr int OUTPUT_SET_DAMAGED = 2;
inline constexpr int OUTPUT_SET_ROLLED_BACK = 3;  // a file of the set was lost before any moved: the old set stays whole
inline constexpr int OUTPUT_SET_INCOMPLETE = 4;   // a file was lost after others moved: nothing more put in place

// At a start (and before the next set is written): completes the set of a
// marker left by a killed run, renaming each of its staged files that is
// still there over its target, and removes the marker. Only the files
// allowed are taken (targets with their staged names, in the marker's
// directory); a marker with any other line is damaged, and so is one that
// leaves out a file allowed, in its set or left as it is, whether or not
// its staged file is there (*lost names every one); a file always in a set
// (its list, its PDF) is never left as it is. A file of the set that is neither staged
// nor in place is lost (*lost names it): nothing of the set is put in
// place, its staged files are removed, and the old set stays whole when
// none had moved yet (OUTPUT_SET_ROLLED_BACK), else what had moved stays
// (OUTPUT_SET_INCOMPLETE); the set is never called complete then.
// OUTPUT_SET_UNFINISHED when a rename failed (the marker stays for the
// next start).
int Output_Set_Recover(const std::string& marker, const std::vector<Output_Set_File>& allowed,
                       std::vector<std::string>* lost);
// The same for the targets allowed, each staged under its temporary name.
int Output_Set_Recover(const std::string& marker, const std::vector<std::string>& allowed_targets);

// The names (in the directory) of the staged files that the markers of
// every list in the directory name: no start removes them as leftovers.
std::vector<std::string> Output_Set_Staged_Named(const std::string& directory);
