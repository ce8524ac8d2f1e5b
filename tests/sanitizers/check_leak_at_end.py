#!/usr/bin/env python3
"""Checks that the sanitized build looks for leaks on the program's way out.

The way out ends the process with std::_Exit, so the leak check the sanitizer makes at
exit never runs; the program checks just before instead. Runs PROGRAM (leak_at_end)
twice, in the suite's sanitizer environment: without a leak it must end with status 0
and report nothing; after its deliberate leak it must end with a failure status and
LeakSanitizer's report, whose stack names the function that leaked. Prints what does
not hold and exits with 1 if anything does not, 0 otherwise.

    check_leak_at_end.py PROGRAM
"""
import subprocess
import sys

TIMEOUT = 120
REPORT = "ERROR: LeakSanitizer: detected memory leaks"
LEAKER = "leakOnPurpose"


def run(program, *arguments):
    ended = subprocess.run([program, *arguments], capture_output=True, text=True,
                           timeout=TIMEOUT)
    return ended.returncode, ended.stderr


def faults(program):
    status, errors = run(program, "--no-leak")
    if status != 0 or REPORT in errors:
        yield f"without a leak: status {status}, expected 0 and no report; stderr:\n{errors}"
    status, errors = run(program)
    # A negative status is a signal: a crash, not the check's verdict.
    if status <= 0:
        yield f"after the leak: status {status}, expected a failure status; stderr:\n{errors}"
    if REPORT not in errors or LEAKER not in errors:
        yield f"after the leak: no report naming {LEAKER}; stderr:\n{errors}"


def main():
    found = list(faults(sys.argv[1]))
    for fault in found:
        print(fault)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
