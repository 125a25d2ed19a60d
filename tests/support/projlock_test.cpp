// The lock of a project file: made writable for whoever may write the
// project (group and permissions), never passed over when it cannot be
// taken (a link, a directory, no permission), never removed when it is not
// the one held, and found again by its holder when it was moved aside.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "kit/files.h"
#include "support/projlock.h"

namespace {

// The umask for the scope.
class Umask_Scope {
public:
    explicit Umask_Scope(mode_t mask) : old_(umask(mask)) {}
    ~Umask_Scope() { umask(old_); }

private:
    mode_t old_;
};

mode_t Mode_Of(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 07777;
}

// Runs the check in a child process as the user nobody (65534) when this
// one is root, else as this user; the child's exit status (0 all held,
// else the number of the check that failed), -1 when it did not end.
template <class Check>
int As_Another_User(Check check) {
    const pid_t child = fork();
    if (child < 0) return -1;
    if (child == 0) {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(90);
        _exit(check());
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

TEST(Project_Lock_File, IsWritableByWhoeverMayWriteTheProject) {
    // Permissions of the lock file: 0644 less the umask, plus read and write
    // for group or others where the project file or its directory gives them
    // write (hand table: 0020 write brings 0040 read with it).
    const struct {
        const char* name;
        mode_t file;  // 0: no project file yet
        mode_t dir;
        mode_t mask;
        mode_t lock;
    } cases[] = {
        {"private project", 0644, 0755, 022, 0644},
        {"group writes the file", 0664, 0755, 022, 0664},
        {"group writes the directory, no file yet", 0, 0775, 022, 0664},
        {"group writes the directory, file its own", 0644, 0775, 022, 0664},
        {"strict umask, private", 0600, 0700, 077, 0600},
        {"strict umask, group project", 0660, 0770, 077, 0660},
        {"everybody writes", 0666, 0777, 022, 0666},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Kit_Scratch scratch{"projlock_mode"};
        const std::string dir = scratch.Dir("projekt");
        const std::string file = dir + "/W1_01.inp";
        if (c.file) {
            Kit_Write_File(file, "57\n");
            ASSERT_EQ(chmod(file.c_str(), c.file), 0);
        }
        ASSERT_EQ(chmod(dir.c_str(), c.dir), 0);
        {
            Umask_Scope mask(c.mask);
            ASSERT_EQ(Lock_Take(file, nullptr), LOCK_TAKEN);
        }
        EXPECT_EQ(Mode_Of(Lock_File_Path(file)), c.lock);
        Lock_Release();
        chmod(dir.c_str(), 0755);
    }
}

TEST(Project_Lock_File, TakesTheGroupOfTheProjectAndMendsAnOldLockFile) {
    const Kit_Scratch scratch{"projlock_group"};
    const std::string file = scratch.File("W1_01.inp");
    Kit_Write_File(file, "57\n");
    ASSERT_EQ(chmod(file.c_str(), 0664), 0);
    // A group of the team: root may give any, another user the own one.
    const gid_t team = geteuid() == 0 ? 4242 : getegid();
    ASSERT_EQ(chown(file.c_str(), static_cast<uid_t>(-1), team), 0);
    // A lock file left 0600 by a program that died (an earlier version made
    // them so): taken over, it gets the project's group and permissions.
    char host[256] = {};
    ASSERT_EQ(gethostname(host, sizeof host - 1), 0);
    Kit_Write_File(Lock_File_Path(file), std::string("pid 999999\nuser alt\nhost ") + host + "\n");
    ASSERT_EQ(chmod(Lock_File_Path(file).c_str(), 0600), 0);
    Umask_Scope mask(022);
    ASSERT_EQ(Lock_Take(file, nullptr), LOCK_TAKEN_STALE);
    struct stat st;
    ASSERT_EQ(stat(Lock_File_Path(file).c_str(), &st), 0);
    EXPECT_EQ(st.st_gid, team);
    EXPECT_EQ(st.st_mode & 07777, 0664u);
    Lock_Release();
}

TEST(Project_Lock_File, ALockThatCannotBeTakenIsRefusedWithItsReason) {
    const Kit_Scratch scratch{"projlock_refused"};
    const std::string file = scratch.File("W1_01.inp");
    const std::string lock = Lock_File_Path(file);
    const std::string elsewhere = scratch.File("anderswo");
    struct Case {
        const char* name;
        void (*make)(const std::string& lock, const std::string& elsewhere);
        int why;
    };
    const Case cases[] = {
        {"link to a file", [](const std::string& l, const std::string& e) {
             Kit_Write_File(e, "fremd\n");
             ASSERT_EQ(symlink(e.c_str(), l.c_str()), 0);
         }, LOCK_WHY_LINK},
        {"link to nothing", [](const std::string& l, const std::string& e) {
             ASSERT_EQ(symlink(e.c_str(), l.c_str()), 0);
         }, LOCK_WHY_LINK},
        {"directory", [](const std::string& l, const std::string&) { ASSERT_EQ(mkdir(l.c_str(), 0755), 0); },
         LOCK_WHY_DIRECTORY},
        {"pipe", [](const std::string& l, const std::string&) { ASSERT_EQ(mkfifo(l.c_str(), 0644), 0); },
         LOCK_WHY_NOT_FILE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.make(lock, elsewhere);
        const bool target_was_there = Kit_Exists(elsewhere);
        Lock_Holder holder;
        EXPECT_EQ(Lock_Take(file, &holder), LOCK_FAILED);
        EXPECT_EQ(Lock_Last_Failure().why, c.why);
        EXPECT_NE(Lock_Last_Failure().error, 0);
        EXPECT_EQ(Lock_Held_File(), "");
        // Nothing was written through it.
        EXPECT_EQ(Kit_Exists(elsewhere), target_was_there);
        if (target_was_there) {
            EXPECT_EQ(Kit_Read_File(elsewhere), "fremd\n");
        }
        std::remove(elsewhere.c_str());
        if (rmdir(lock.c_str()) != 0) std::remove(lock.c_str());
    }
}

TEST(Project_Lock_File, ALockFileThisUserMayNotWriteIsRefusedOrNamesItsHolder) {
    // The team's case: the lock file of another member (0644, theirs).
    const Kit_Scratch scratch{"projlock_perm"};
    const std::string dir = scratch.Dir("projekt");
    ASSERT_EQ(chmod(scratch.path().c_str(), 0755), 0);
    ASSERT_EQ(chmod(dir.c_str(), 0755), 0);
    const std::string file = dir + "/W1_01.inp";
    const std::string lock = Lock_File_Path(file);
    Kit_Write_File(lock, "pid 999999\nuser meier\nhost nirgends\n");
    ASSERT_EQ(chmod(lock.c_str(), geteuid() == 0 ? 0644 : 0444), 0);

    // Not held: refused for want of permission, the file left as it was.
    EXPECT_EQ(As_Another_User([&] {
                  if (Lock_Take(file, nullptr) != LOCK_FAILED) return 1;
                  if (Lock_Last_Failure().why != LOCK_WHY_PERMISSION) return 2;
                  if (Lock_Last_Failure().error != EACCES) return 3;
                  return Kit_Read_File(lock) == "pid 999999\nuser meier\nhost nirgends\n" ? 0 : 4;
              }),
              0);
    // Held by its owner: the other user learns who holds it.
    std::remove(lock.c_str());
    ASSERT_EQ(Lock_Take(file, nullptr), LOCK_TAKEN);
    if (geteuid() != 0) {
        ASSERT_EQ(chmod(lock.c_str(), 0444), 0);
    }
    EXPECT_EQ(Mode_Of(lock) & 0022, 0u);  // a private project: only its owner writes the lock
    const long me = static_cast<long>(getpid());
    EXPECT_EQ(As_Another_User([&] {
                  Lock_Holder holder;
                  if (Lock_Take(file, &holder) != LOCK_HELD) return 1;
                  return holder.pid == me ? 0 : 2;
              }),
              0);
    Lock_Release();
    // A directory where no lock file may be made.
    const std::string closed = scratch.Dir("zu");
    ASSERT_EQ(chmod(closed.c_str(), 0555), 0);
    EXPECT_EQ(As_Another_User([&] {
                  if (Lock_Take(closed + "/W1_01.inp", nullptr) != LOCK_FAILED) return 1;
                  return Lock_Last_Failure().why == LOCK_WHY_PERMISSION ? 0 : 2;
              }),
              0);
}

TEST(Project_Lock_File, OnlyTheLockFileHeldIsEverRemoved) {
    const Kit_Scratch scratch{"projlock_release"};
    const std::string file = scratch.File("W1_01.inp");
    const std::string lock = Lock_File_Path(file);
    const std::string aside = scratch.File("beiseite.lock");
    ASSERT_EQ(Lock_Take(file, nullptr), LOCK_TAKEN);
    // Moved aside, and another file put in its place: neither is removed.
    ASSERT_EQ(rename(lock.c_str(), aside.c_str()), 0);
    Kit_Write_File(lock, "pid 1\nuser andere\nhost dort\n");
    Lock_Release();
    EXPECT_EQ(Kit_Read_File(lock), "pid 1\nuser andere\nhost dort\n");
    EXPECT_TRUE(Kit_Exists(aside));
    // A child forked from the holder holds no lock: its release removes
    // nothing.
    std::remove(lock.c_str());
    ASSERT_EQ(Lock_Take(file, nullptr), LOCK_TAKEN);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Lock_Release();
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(Kit_Exists(lock));
    Lock_Release();
    EXPECT_FALSE(Kit_Exists(lock));
    // A link put in its place is not followed either.
    std::remove(lock.c_str());
    ASSERT_EQ(Lock_Take(file, nullptr), LOCK_TAKEN);
    ASSERT_EQ(rename(lock.c_str(), aside.c_str()), 0);
    ASSERT_EQ(symlink(aside.c_str(), lock.c_str()), 0);
    Lock_Release();
    EXPECT_TRUE(Kit_Exists(aside));
    struct stat st;
    EXPECT_EQ(lstat(lock.c_str(), &st), 0);
}

TEST(Project_Lock_File, AHolderWhoseLockFileWasMovedFindsOutBeforeWriting) {
    const Kit_Scratch scratch{"projlock_verify"};
    const std::string file = scratch.File("W1_01.inp");
    const std::string lock = Lock_File_Path(file);
    const std::string aside = scratch.File("beiseite.lock");
    Lock_Holder holder;
    // No lock held: nothing to verify.
    EXPECT_EQ(Lock_Verify(&holder), LOCK_TAKEN);
    ASSERT_EQ(Lock_Take(file, nullptr), LOCK_TAKEN);
    EXPECT_EQ(Lock_Verify(&holder), LOCK_TAKEN);

    // Moved aside while nobody else came: taken anew at its place.
    ASSERT_EQ(rename(lock.c_str(), aside.c_str()), 0);
    EXPECT_EQ(Lock_Verify(&holder), LOCK_RETAKEN);
    Lock_Holder now;
    ASSERT_TRUE(Lock_Parse(Kit_Read_File(lock), &now));
    EXPECT_EQ(now.pid, static_cast<long>(getpid()));
    EXPECT_EQ(Lock_Verify(&holder), LOCK_TAKEN);

    // Moved aside and a second process took the lock: it is named.
    ASSERT_EQ(rename(lock.c_str(), aside.c_str()), 0);
    int ready[2], go[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(go), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        char c = Lock_Take(file, nullptr) == LOCK_TAKEN ? 'j' : 'n';
        if (write(ready[1], &c, 1) != 1) _exit(2);
        if (read(go[0], &c, 1) != 1) _exit(3);
        Lock_Release();
        _exit(0);
    }
    char c = 0;
    ASSERT_EQ(read(ready[0], &c, 1), 1);
    EXPECT_EQ(c, 'j');
    EXPECT_EQ(Lock_Verify(&holder), LOCK_HELD);
    EXPECT_EQ(holder.pid, static_cast<long>(child));
    EXPECT_EQ(Lock_Verify(&holder), LOCK_HELD);  // still, and the file is left alone
    // The second one ends: the first takes its lock again.
    ASSERT_EQ(write(go[1], &c, 1), 1);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_EQ(Lock_Verify(&holder), LOCK_RETAKEN);

    // Removed, and another host's program wrote its record there (where the
    // file system keeps no locks across hosts): that program may edit now,
    // so its record is neither replaced nor removed, whatever its pid line.
    for (const std::string record : {"pid 4242\nuser jemand\nhost anderer\n", "pid abc\nhost anderer\n"}) {
        ASSERT_EQ(unlink(lock.c_str()), 0);
        Kit_Write_File(lock, record);
        EXPECT_EQ(Lock_Verify(&holder), LOCK_HELD);
        EXPECT_EQ(holder.host, "anderer");
        EXPECT_EQ(Kit_Read_File(lock), record);
        Lock_Release();
        EXPECT_EQ(Kit_Read_File(lock), record);
        ASSERT_EQ(unlink(lock.c_str()), 0);
        ASSERT_EQ(Lock_Take(file, nullptr), LOCK_TAKEN);
    }
    Lock_Release();
    EXPECT_FALSE(Kit_Exists(lock));
    for (int fd : {ready[0], ready[1], go[0], go[1]}) close(fd);
}

}  // namespace

// Another host's lock file whose system lock is free: taken without a word
// written; given up it stays byte for byte as found, confirmed it becomes
// this process's record.
TEST(Project_Lock_File, AnotherHostsRecordIsWrittenOnlyWhenConfirmed) {
    const Kit_Scratch scratch{"projlock_foreign"};
    const std::string file = scratch.File("W1_01.inp");
    const std::string lock = Lock_File_Path(file);
    const std::string record = "pid 4242\nuser jemand\nhost zeichenbuero-7\n";
    Kit_Write_File(lock, record);
    Lock_Holder holder;
    ASSERT_EQ(Lock_Take(file, &holder), LOCK_TAKEN_FOREIGN);
    EXPECT_EQ(holder.pid, 4242);
    EXPECT_EQ(holder.host, "zeichenbuero-7");
    EXPECT_EQ(Kit_Read_File(lock), record);
    Lock_Release();
    EXPECT_EQ(Kit_Read_File(lock), record);
    ASSERT_EQ(Lock_Take(file, &holder), LOCK_TAKEN_FOREIGN);
    EXPECT_EQ(Lock_Confirm(), LOCK_TAKEN_STALE);
    Lock_Holder now;
    ASSERT_TRUE(Lock_Parse(Kit_Read_File(lock), &now));
    EXPECT_EQ(now.pid, static_cast<long>(getpid()));
    EXPECT_EQ(Lock_Confirm(), LOCK_TAKEN);  // nothing left to confirm
    Lock_Release();
    EXPECT_FALSE(Kit_Exists(lock));
}

// A record with a process id but no host that can be read (the host line
// missing, empty or cut off before its line end) may be another host's: it
// is asked about as another host's is, the file untouched until then, and
// the host named nowhere. So is a record naming another host whatever its
// process line holds (a pid that cannot be read names no process, but the
// program there may run). Only a record naming this host is taken over at
// once (the system's lock being free, its holder has ended here), and that
// is said (LOCK_TAKEN_STALE) also when its pid cannot be read; only an
// empty file is taken without a word.
TEST(Project_Lock_File, ARecordOfNoReadableHostIsAskedAboutAsAnotherHosts) {
    char here[256] = {};
    ASSERT_EQ(gethostname(here, sizeof here - 1), 0);
    const std::string this_host = here;
    const std::string tail = "\nuser jemand\nhost anderer\n";
    const struct {
        const char* name;
        std::string record;
        int result;        // of Lock_Take, the system's lock being free
        const char* host;  // the holder's host as read
        long pid;          // the holder's process as read
    } cases[] = {
        {"another host, whole", "pid 4242\nuser jemand\nhost anderer\n", LOCK_TAKEN_FOREIGN, "anderer", 4242},
        {"another host, CR LF", "pid 4242\r\nuser jemand\r\nhost anderer\r\n", LOCK_TAKEN_FOREIGN, "anderer", 4242},
        {"host line without its end", "pid 4242\nuser jemand\nhost anderer", LOCK_TAKEN_FOREIGN, "", 4242},
        {"host line without its end, CR LF", "pid 4242\r\nuser jemand\r\nhost anderer", LOCK_TAKEN_FOREIGN, "", 4242},
        {"host line ends in CR only", "pid 4242\r\nuser jemand\r\nhost anderer\r", LOCK_TAKEN_FOREIGN, "", 4242},
        {"user line without its end, no host", "pid 4242\nuser jemand", LOCK_TAKEN_FOREIGN, "", 4242},
        {"no host line", "pid 4242\nuser jemand\n", LOCK_TAKEN_FOREIGN, "", 4242},
        {"pid alone", "pid 4242\n", LOCK_TAKEN_FOREIGN, "", 4242},
        {"empty host", "pid 4242\nuser jemand\nhost \n", LOCK_TAKEN_FOREIGN, "", 4242},
        {"empty host, CR LF", "pid 4242\r\nuser jemand\r\nhost \r\n", LOCK_TAKEN_FOREIGN, "", 4242},
        // Another host named, its process line unreadable.
        {"another host, pid abc", "pid abc" + tail, LOCK_TAKEN_FOREIGN, "anderer", 0},
        {"another host, pid and a blank", "pid 4242 " + tail, LOCK_TAKEN_FOREIGN, "anderer", 0},
        {"another host, pid and a tab", "pid 4242\t" + tail, LOCK_TAKEN_FOREIGN, "anderer", 0},
        {"another host, PID", "PID 4242" + tail, LOCK_TAKEN_FOREIGN, "anderer", 0},
        {"another host, byte-order mark", "\xEF\xBB\xBFpid 4242" + tail, LOCK_TAKEN_FOREIGN, "anderer", 0},
        {"another host, NUL in the pid", std::string("pid 42\0" "42", 9) + tail, LOCK_TAKEN_FOREIGN, "anderer", 0},
        {"another host, 20-digit pid", "pid 12345678901234567890" + tail, LOCK_TAKEN_FOREIGN, "anderer", 0},
        {"another host, no pid line", "user jemand\nhost anderer\n", LOCK_TAKEN_FOREIGN, "anderer", 0},
        {"another host alone", "host anderer\n", LOCK_TAKEN_FOREIGN, "anderer", 0},
        {"another host first, then pid abc", "host anderer\npid abc\n", LOCK_TAKEN_FOREIGN, "anderer", 0},
        // Neither a process nor a host read, yet something written: whose
        // it is cannot be told, so it is asked about.
        {"pid line without its end", "pid 4242", LOCK_TAKEN_FOREIGN, "", 0},
        {"pid abc, no host", "pid abc\nuser jemand\n", LOCK_TAKEN_FOREIGN, "", 0},
        {"a line end alone", "\n", LOCK_TAKEN_FOREIGN, "", 0},
        // This host's record of a process that ended: taken over at once,
        // and said, whatever its process line holds.
        {"this host", "pid 4242\nuser jemand\nhost " + this_host + "\n", LOCK_TAKEN_STALE, here, 4242},
        {"this host, CR LF", "pid 4242\r\nuser jemand\r\nhost " + this_host + "\r\n", LOCK_TAKEN_STALE, here, 4242},
        {"this host, pid abc", "pid abc\nuser jemand\nhost " + this_host + "\n", LOCK_TAKEN_STALE, here, 0},
        {"this host, no pid line", "user jemand\nhost " + this_host + "\n", LOCK_TAKEN_STALE, here, 0},
        // Nothing written: nothing to ask about or to say.
        {"empty file", "", LOCK_TAKEN, "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Kit_Scratch scratch{"projlock_unknown"};
        const std::string file = scratch.File("W1_01.inp");
        const std::string lock = Lock_File_Path(file);
        Kit_Write_File(lock, c.record);
        Lock_Holder holder;
        const int result = Lock_Take(file, &holder);
        EXPECT_EQ(result, c.result);
        if (result != c.result) {
            EXPECT_EQ(Kit_Read_File(lock), c.record);  // what a wrong take-over did to the other's record
            Lock_Release();
            continue;
        }
        if (c.result == LOCK_TAKEN_FOREIGN) {
            EXPECT_EQ(holder.pid, c.pid);
            EXPECT_EQ(holder.host, c.host);
            EXPECT_EQ(Kit_Read_File(lock), c.record);  // nothing written before the answer
            Lock_Release();
            EXPECT_EQ(Kit_Read_File(lock), c.record);  // given up: byte for byte as found
        } else {
            Lock_Holder now;
            ASSERT_TRUE(Lock_Parse(Kit_Read_File(lock), &now));
            EXPECT_EQ(now.pid, static_cast<long>(getpid()));
            if (c.result == LOCK_TAKEN_STALE) {
                EXPECT_EQ(holder.pid, c.pid);
                EXPECT_EQ(holder.host, c.host);
            }
            Lock_Release();
            EXPECT_FALSE(Kit_Exists(lock));
        }
    }
}
