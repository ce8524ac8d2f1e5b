"""The Debian package that debhelper built (debian/, dpkg-buildpackage) has the right files,
modes, control fields and dependencies, a hardened program, and lintian reports no tag on it
nor on its source package.

Run on a built package, never installed here, with the build tree it came from:
    VELARUNE_DEB=…/velarune_1.0_amd64.deb VELARUNE_CHANGES=…/velarune_1.0_amd64.changes
    VELARUNE_SOURCE_DIR=<unpacked source> VELARUNE_BUILD_DIR=<its obj-* folder>
    VELARUNE_PROJECT_VERSION=1.0 python3 -m unittest -v test_deb
tools/debian-package runs it after each package build, in the clean root it built in.
"""
import gzip
import os
import re
import shutil
import subprocess
import tempfile
import unittest
from pathlib import Path

from installed import (CHANGELOG, COPYRIGHT, LINTIAN_OVERRIDES, PROGRAM, PROJECT_VERSION,
                       SOURCE_DIR, expected_files, run)

DEB = Path(os.environ["VELARUNE_DEB"])
CHANGES = Path(os.environ["VELARUNE_CHANGES"])
ROOT_OWNED = "root/root"
PROGRAM_MODE = "-rwxr-xr-x"
DATA_MODE = "-rw-r--r--"
FOLDER_MODE = "drwxr-xr-x"
# A tag lintian reports, of any level: error, warning, info, pedantic or experimental;
# an overridden one shows as O: and passes.
LINTIAN_TAG = re.compile(r"^[EWIPX]: ")
# The one tag that depends on which release's lintian reads the package, and so cannot be
# overridden: the package follows the policy of Debian 12 (Standards-Version 4.6.2, the
# newest that Debian 12's lintian knows, where a newer one is a warning), and Debian 13's
# lintian notes, as information, that its own policy (4.7) is newer. An override would be
# reported as unused by the other release's lintian.
OLDER_RELEASES_POLICY = re.compile(
    r"^I: velarune source: out-of-date-standards-version 4\.6\.2 \(released 2022-12-17\) "
    r"\(current is 4\.7\.\d+\)$")
# The run-time needs no library names: the fonts its windows were measured with, Qt's own
# words, and Qt's X11 platform plugin, which Qt's library only recommends.
NEEDED_AT_RUN_TIME = ["fonts-dejavu-core", "qt6-translations-l10n", "qt6-qpa-plugins"]
# What debhelper adds from debian/: {path in the package: (source, whether gzipped)}.
FROM_DEBHELPER = {
    COPYRIGHT: (SOURCE_DIR / "debian" / "copyright", False),
    CHANGELOG: (SOURCE_DIR / "debian" / "changelog", True),
    LINTIAN_OVERRIDES: (SOURCE_DIR / "debian" / "velarune.lintian-overrides", False),
}


def package_names(relations):
    """Package names in a Depends field: "libc6 (>= 2.34), libfoo1 | libbar1" -> names."""
    return {alternative.split()[0] for relation in relations.split(",")
            for alternative in relation.split("|") if alternative.strip()}


def owning_package(library):
    """The installed package that ships a library; Debian 12 lists some under /lib, some
    under /usr/lib, so both spellings of a merged-/usr path are asked."""
    twin = library[4:] if library.startswith("/usr/") else "/usr" + library
    for path in (library, twin):
        found = subprocess.run(["dpkg", "-S", path], text=True, capture_output=True)
        if found.returncode == 0:
            return found.stdout.split(":")[0]
    raise AssertionError(f"no installed package ships {library}")


def linked_libraries(program):
    """Path of every library the program names itself (not those its libraries pull in)."""
    needed = re.findall(r"\(NEEDED\)\s+Shared library: \[(.+?)\]", run("readelf", "-d", program))
    resolved = dict(re.findall(r"^\s*(\S+) => (/\S+)", run("ldd", program), re.MULTILINE))
    return {name: resolved[name] for name in needed}


class DebianPackage(unittest.TestCase):
    maxDiff = None

    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory(prefix="velarune-deb-")
        cls.unpacked = Path(cls.folder.name) / "unpacked"
        run("dpkg-deb", "--extract", DEB, cls.unpacked)
        cls.architecture = run("dpkg", "--print-architecture").strip()
        cls.program = cls.unpacked / "usr" / PROGRAM

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()

    def field(self, name):
        return run("dpkg-deb", "--field", DEB, name).strip()

    def entries(self):
        """{path: (mode, owner)} for every entry `dpkg-deb --contents` lists."""
        listing = {}
        for line in run("dpkg-deb", "--contents", DEB).splitlines():
            mode, owner, _size, _date, _time, path = line.split(maxsplit=5)
            listing[path.removeprefix("./").rstrip("/")] = (mode, owner)
        return listing

    def test_control_fields(self):
        rows = {
            "name": ("Package", "velarune"),
            "version": ("Version", PROJECT_VERSION),
            "maintainer": ("Maintainer", "Quellmoor <support@quellmoor.example>"),
            "section": ("Section", "games"),
            "priority": ("Priority", "optional"),
            "architecture": ("Architecture", self.architecture),
            "multi-arch": ("Multi-Arch", "foreign"),
            "homepage": ("Homepage", "https://www.velarune.example/"),
        }
        for row, (name, value) in rows.items():
            with self.subTest(row):
                self.assertEqual(self.field(name), value)

    def test_description_has_a_summary_and_a_long_text(self):
        summary, *long_text = self.field("Description").splitlines()
        self.assertTrue(summary.strip())
        self.assertTrue("".join(long_text).strip(), "the description has no long text")

    def test_depends_on_the_qt_widgets_library(self):
        self.assertTrue(any(name.startswith("libqt6widgets6")
                            for name in package_names(self.field("Depends"))))

    def test_depends_on_what_the_program_needs_at_run_time(self):
        depends = package_names(self.field("Depends"))
        for package in NEEDED_AT_RUN_TIME:
            with self.subTest(package):
                self.assertIn(package, depends)

    def test_recommends_the_wayland_platform_plugin(self):
        # Without it Qt falls back to XWayland, or fails where there is none.
        self.assertIn("qt6-wayland", package_names(self.field("Recommends")))

    def test_depends_on_every_library_the_program_links(self):
        depends = package_names(self.field("Depends"))
        for library, path in linked_libraries(self.program).items():
            with self.subTest(library):
                self.assertIn(owning_package(path), depends)

    def test_ships_exactly_the_installed_files_and_debhelpers(self):
        files = {path for path, (mode, _) in self.entries().items() if not mode.startswith("d")}
        expected = {f"usr/{relative}" for relative in expected_files(docs=False)}
        expected |= {f"usr/{relative}" for relative in FROM_DEBHELPER}
        self.assertEqual(files, expected)

    def test_entries_are_root_owned_with_standard_modes(self):
        for path, (mode, owner) in self.entries().items():
            with self.subTest(path):
                self.assertEqual(owner, ROOT_OWNED)
                if mode.startswith("d"):
                    self.assertEqual(mode, FOLDER_MODE)
                else:
                    self.assertEqual(mode, PROGRAM_MODE if path == f"usr/{PROGRAM}" else DATA_MODE)

    def test_packed_files_are_copies_of_their_sources(self):
        for relative, source in expected_files(docs=False).items():
            if source is None:
                continue  # the program, stripped: test_program_is_stripped_and_hardened
            with self.subTest(relative):
                self.assertEqual((self.unpacked / "usr" / relative).read_bytes(),
                                 source.read_bytes())
        for relative, (source, gzipped) in FROM_DEBHELPER.items():
            packed = (self.unpacked / "usr" / relative).read_bytes()
            with self.subTest(relative):
                self.assertEqual(gzip.decompress(packed) if gzipped else packed,
                                 source.read_bytes())

    def test_changelog_is_debians_for_this_version(self):
        plain = Path(self.folder.name) / "changelog"
        plain.write_bytes(gzip.decompress((self.unpacked / "usr" / CHANGELOG).read_bytes()))
        rows = {"version": ("Version", PROJECT_VERSION),
                "maintainer": ("Maintainer", self.field("Maintainer"))}
        for row, (name, value) in rows.items():
            with self.subTest(row):
                self.assertEqual(run("dpkg-parsechangelog", "-l", plain, "-S", name).strip(), value)

    def test_program_is_stripped_and_hardened(self):
        # The debug data went to the -dbgsym package; every symbol is bound at load and
        # the relocations made read-only (bindnow, relro), and the program is a PIE.
        sections = run("readelf", "--section-headers", "--wide", self.program)
        dynamic = run("readelf", "--dynamic", self.program)
        segments = run("readelf", "--program-headers", "--wide", self.program)
        rows = {
            "no debug data": (r"\.debug_info", sections, False),
            "no compiler notes": (r"\.comment", sections, False),
            "a link to its debug data": (r"\.gnu_debuglink", sections, True),
            "bound at load": (r"\(FLAGS\)\s+BIND_NOW|\(FLAGS_1\)\s+Flags:.*\bNOW\b", dynamic, True),
            "position independent": (r"\(FLAGS_1\)\s+Flags:.*\bPIE\b", dynamic, True),
            "read-only relocations": (r"GNU_RELRO", segments, True),
        }
        for row, (pattern, text, present) in rows.items():
            with self.subTest(row):
                self.assertEqual(bool(re.search(pattern, text)), present, pattern)

    def test_lintian_reports_no_tag_on_the_source_or_the_binaries(self):
        lintian = shutil.which("lintian")
        self.assertIsNotNone(lintian, "lintian is not installed")
        result = subprocess.run([lintian, "--pedantic", "--display-info", "--display-experimental",
                                 str(CHANGES)], text=True, capture_output=True)
        tags = [line for line in result.stdout.splitlines()
                if LINTIAN_TAG.match(line) and not OLDER_RELEASES_POLICY.match(line)]
        self.assertEqual(tags, [], "lintian's tags; override only what cannot be mended")
        self.assertEqual(result.returncode, 0, result.stderr)


if __name__ == "__main__":
    unittest.main()
