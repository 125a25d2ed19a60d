#!/usr/bin/env python3
"""Distinct-only peer of the load-collective generation over alternative
groups, for the figures of bench_generate_groups: Eurocode eq. (6.10), each
variable action leading in turn, the leading action unfavourable (or no
variable action unfavourable at all). One permanent action with one load
case (gamma 1.35 / 1.00), K variable actions with two alternative load
cases each (gamma 1.5 / 0, psi_0 0.7, psi 1 when leading); optionally two
imperfections (gamma 1.0) acting one at a time with both signs, or none.

The peer makes every distinct collective exactly once, in the order in
which the program keeps them (leading action, then the imperfection, then
the choice of members with the first group changing fastest, then the
states with the permanent load case fastest), and never a repeat: an
alternative load case that is not its group's first member is taken only
unfavourable (favourable it would give no entry, as the first member does),
and the collectives without a variable action unfavourable only in the
first pass. The collectives (tuples of (load-case number, total)) are kept
in a list.

    generate_groups_peer.py K IMPERFECTIONS [RESULT_FILE]

prints "kept N seconds S" (processor seconds), or writes that line to
RESULT_FILE when one is given.
"""
import itertools
import sys
import time


def generate(k, imperfections):
    # Load-case numbers: 1 the permanent one, 2a and 2a + 1 the members of
    # variable action a (1 .. k).
    g_fav, g_unf = (1, 1.0), (1, 1.35)
    patterns = [()]
    if imperfections:
        patterns = [(), ((-1, 1.0),), ((-1, -1.0),), ((-2, 1.0),), ((-2, -1.0),)]
    kept = []
    for leader in range(1, k + 1):
        psi = [0.0] + [1.0 if a == leader else 0.7 for a in range(1, k + 1)]
        for pattern in patterns:
            # Choices of members, the first group fastest.
            for reversed_choice in itertools.product((1, 2), repeat=k):
                choice = reversed_choice[::-1]
                # Per digit (counter order, fastest first) its options as
                # (entry or None, unfavourable); a later member only
                # unfavourable.
                options = [((g_fav, False), (g_unf, False))]
                for a in range(1, k + 1):
                    number = 2 * a + choice[a - 1] - 1
                    unf = ((number, 1.5 * psi[a]), True)
                    options.append(((None, False), unf) if choice[a - 1] == 1 else (unf,))
                for states in itertools.product(*reversed(options)):
                    # states: slowest digit first; table order is reversed.
                    leading_acts = states[k - leader][1]
                    if not leading_acts:
                        if any(s[1] for s in states):
                            continue
                        if leader != 1:
                            continue  # the same collectives as in the first pass
                    collective = tuple(s[0] for s in reversed(states) if s[0] is not None) + pattern
                    kept.append(collective)
    return kept


def main():
    k = int(sys.argv[1])
    imperfections = int(sys.argv[2]) != 0
    start = time.process_time()
    kept = generate(k, imperfections)
    seconds = time.process_time() - start
    line = "kept %d seconds %.3f" % (len(kept), seconds)
    if len(sys.argv) > 3:
        with open(sys.argv[3], "w") as out:
            out.write(line + "\n")
    else:
        print(line)


if __name__ == "__main__":
    main()
