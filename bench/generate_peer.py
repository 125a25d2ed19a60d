#!/usr/bin/env python3
"""Straightforward peer of the load-collective generation, for the figures of
bench_generate: Eurocode eq. (6.10), every variable action leading in turn,
the leading action unfavourable (or no variable action unfavourable at all,
the permanent actions alone). Permanent actions have one load case each
(gamma 1.35 / 1.00, psi 1), variable actions three load cases each (gamma
1.5 / 0, psi_0 as given, psi 1 when leading). Every state pattern of the load
cases is examined with itertools; a collective is the tuple of (load-case
number, total) of its load cases with a total other than 0; duplicates are
dropped with a set.

    generate_peer.py PERMANENT VARIABLE PSI0 [RESULT_FILE]

prints "kept N examined M seconds S" (processor seconds), or writes that
line to RESULT_FILE when one is given.
"""
import itertools
import sys
import time


def generate(permanent, variable, psi0):
    # (number, action, permanent, psi_dom, psi_sub, gamma_sup, gamma_inf)
    loadcases = []
    number = 1
    for a in range(permanent):
        loadcases.append((number, a, True, 1.0, 1.0, 1.35, 1.0))
        number += 1
    for a in range(permanent, permanent + variable):
        for _ in range(3):
            loadcases.append((number, a, False, 1.0, psi0, 1.5, 0.0))
            number += 1
    n = len(loadcases)
    seen = set()
    kept = []
    examined = 0
    for leader in range(permanent, permanent + variable):
        leading = [i for i in range(n) if loadcases[i][1] == leader]
        variables = [i for i in range(n) if not loadcases[i][2]]
        for states in itertools.product((1, 2), repeat=n):
            examined += 1
            if not any(states[i] == 2 for i in leading) and any(states[i] == 2 for i in variables):
                continue
            collective = []
            for (num, action, _, psi_dom, psi_sub, sup, inf), state in zip(loadcases, states):
                psi = psi_dom if action == leader else psi_sub
                total = psi * (sup if state == 2 else inf)
                if total != 0.0:
                    collective.append((num, total))
            collective = tuple(collective)
            if collective and collective not in seen:
                seen.add(collective)
                kept.append(collective)
    return len(kept), examined


def main():
    permanent = int(sys.argv[1])
    variable = int(sys.argv[2])
    psi0 = float(sys.argv[3])
    start = time.process_time()
    kept, examined = generate(permanent, variable, psi0)
    seconds = time.process_time() - start
    line = "kept %d examined %d seconds %.3f" % (kept, examined, seconds)
    if len(sys.argv) > 4:
        with open(sys.argv[4], "w") as out:
            out.write(line + "\n")
    else:
        print(line)


if __name__ == "__main__":
    main()
