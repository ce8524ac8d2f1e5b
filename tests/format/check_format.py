#!/usr/bin/env python3
"""Checks that every C++ file of the program is formatted as .clang-format says.

Checks the C++ files git tracks; where SOURCE_ROOT is not a git checkout (or git tracks
none there), the C++ files under the program's own folders. Runs clang-format without changing anything, prints
every file it would change and exits with 1 if there is any, 0 if there is none. To
format a file, run `clang-format-19 -i FILE` from the source root.

    check_format.py SOURCE_ROOT CLANG_FORMAT_BINARY
"""
import os
import re
import subprocess
import sys
from pathlib import Path

FOLDERS = ["app", "reading", "links", "system", "forms", "tests", "bench", "tools"]
SUFFIXES = (".cpp", ".h")
# Files per clang-format run: short enough for any command line.
BATCH = 40
# One line per place clang-format would change, "file:line:column: error: ...".
VIOLATION = re.compile(r"^(.+?):\d+:\d+: (?:error|warning): code should be clang-formatted")


def tracked_files(root):
    """The C++ files git tracks under root; none when root is not a git checkout."""
    try:
        listed = subprocess.run(["git", "-C", str(root), "ls-files", "-z", "*.cpp", "*.h"],
                                capture_output=True, text=True, check=True)
    except (OSError, subprocess.CalledProcessError):
        return []
    # A tracked file removed from the work tree and not yet staged has nothing to check.
    return [name for name in listed.stdout.split("\0") if name and (root / name).is_file()]


def walked_files(root):
    """The C++ files under the program's own folders."""
    found = []
    for folder in FOLDERS:
        for directory, _, names in os.walk(root / folder):
            found += [os.path.relpath(os.path.join(directory, name), root)
                      for name in names if name.endswith(SUFFIXES)]
    return found


def unformatted(root, clang_format, files):
    """The files among `files` that clang-format would change. Ends the check when
    clang-format fails otherwise (a crash, an unreadable style): a crash part way
    through a batch leaves the files after it unchecked, so that is no verdict."""
    try:
        result = subprocess.run([clang_format, "--style=file", "--dry-run", "--Werror",
                                 "--ferror-limit=1", *files],
                                cwd=root, capture_output=True, text=True)
    except OSError as error:
        fail(f"cannot run {clang_format}: {error}")
    named = {match.group(1) for line in result.stderr.splitlines()
             if (match := VIOLATION.match(line))}
    # --Werror makes a file that is not formatted exit with 1; anything else is a fault.
    if result.returncode not in (0, 1) or (result.returncode == 1 and not named):
        sys.stderr.write(result.stderr[-4000:])
        fail(f"{clang_format} failed (exit code {result.returncode}) on: {' '.join(files)}")
    return [name for name in files if name in named]


def fail(message):
    """Ends the check with 2: something other than a file's format went wrong."""
    print(message, file=sys.stderr)
    sys.exit(2)


def main():
    if len(sys.argv) != 3:
        fail("usage: check_format.py SOURCE_ROOT CLANG_FORMAT_BINARY")
    root = Path(sys.argv[1]).resolve()
    clang_format = sys.argv[2]
    if not (root / ".clang-format").is_file():
        fail(f"no .clang-format in {root}")
    files = tracked_files(root) or walked_files(root)
    files.sort()
    if not files:
        fail(f"no C++ files found in {root}")
    bad = []
    for start in range(0, len(files), BATCH):
        bad += unformatted(root, clang_format, files[start:start + BATCH])
    for name in bad:
        print(f"not formatted: {name}")
    if bad:
        print(f"{len(bad)} of {len(files)} files are not formatted as .clang-format says; "
              f"format each with: clang-format -i FILE")
        return 1
    print(f"all {len(files)} files are formatted")
    return 0


if __name__ == "__main__":
    sys.exit(main())
