"""Every translation is complete: lupdate, run over the program's sources into a copy of
each .ts file, finds no text left to translate (new, or changed since it was translated)
and none that the program no longer has.
Usage: check_complete.py LUPDATE SOURCE_LIST TS_FILE..."""
import os
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree


def incomplete(ts_file):
    """The messages of the .ts file that are not finished translations, as
    (context, source, state)."""
    found = []
    for context in ElementTree.parse(ts_file).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            state = translation.get("type") if translation is not None else "missing"
            if state is not None or not (translation.text or "").strip():
                found.append((name, message.findtext("source"), state or "empty"))
    return found


def main(lupdate, source_list, ts_files):
    failures = 0
    with tempfile.TemporaryDirectory() as folder:
        for ts_file in ts_files:
            copy = os.path.join(folder, os.path.basename(ts_file))
            shutil.copyfile(ts_file, copy)
            subprocess.run([lupdate, "-silent", "-locations", "none", f"@{source_list}",
                            "-ts", copy], check=True)
            for context, source, state in incomplete(copy):
                print(f"{os.path.basename(ts_file)}: {state}: {context}: {source!r}")
                failures += 1
    if failures:
        print(f"{failures} texts to translate or remove; run the update_translations target "
              "and translate them")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2], sys.argv[3:]))
