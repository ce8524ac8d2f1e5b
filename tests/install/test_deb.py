"""CPack builds a .deb with the right files, modes, control fields and dependencies.

The package is only built and read here, never installed: the tests must not change the
system they run on.
"""
import gzip
import re
import shutil
import subprocess
import tempfile
import unittest
from pathlib import Path

from installed import (BUILD_DIR, CHANGELOG, CPACK, PACKAGE_VERSION, PROGRAM, expected_files,
                       run)

ROOT_OWNED = "root/root"
PROGRAM_MODE = "-rwxr-xr-x"
DATA_MODE = "-rw-r--r--"
FOLDER_MODE = "drwxr-xr-x"
LINTIAN = shutil.which("lintian")
# A tag lintian reports, of any level: error, warning, info, pedantic or experimental;
# an overridden one shows as O: and passes.
LINTIAN_TAG = re.compile(r"^[EWIPX]: ")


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

    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory(prefix="velarune-deb-")
        folder = Path(cls.folder.name)
        run(CPACK, "-G", "DEB", "--config", BUILD_DIR / "CPackConfig.cmake", "-B", folder)
        cls.architecture = run("dpkg", "--print-architecture").strip()
        cls.deb = folder / f"velarune_{PACKAGE_VERSION}_{cls.architecture}.deb"
        cls.unpacked = folder / "unpacked"
        run("dpkg-deb", "--extract", cls.deb, cls.unpacked)

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()

    def field(self, name):
        return run("dpkg-deb", "--field", self.deb, name).strip()

    def entries(self):
        """{path: (mode, owner)} for every entry `dpkg-deb --contents` lists."""
        listing = {}
        for line in run("dpkg-deb", "--contents", self.deb).splitlines():
            mode, owner, _size, _date, _time, path = line.split(maxsplit=5)
            listing[path.removeprefix("./").rstrip("/")] = (mode, owner)
        return listing

    def test_control_fields(self):
        rows = {
            "name": ("Package", "velarune"),
            "version": ("Version", PACKAGE_VERSION),
            "maintainer": ("Maintainer", "Quellmoor <support@quellmoor.example>"),
            "section": ("Section", "games"),
            "priority": ("Priority", "optional"),
            "architecture": ("Architecture", self.architecture),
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
        self.assertIn("libqt6widgets6", package_names(self.field("Depends")))

    def test_depends_on_qts_translations(self):
        # Qt's own words (message-box buttons, text-field menus) in the user's language.
        self.assertIn("qt6-translations-l10n", package_names(self.field("Depends")))

    def test_recommends_the_wayland_platform_plugin(self):
        # Without it Qt falls back to XWayland, or fails where there is none.
        self.assertIn("qt6-wayland", package_names(self.field("Recommends")))

    def test_depends_on_every_library_the_program_links(self):
        depends = package_names(self.field("Depends"))
        for library, path in linked_libraries(self.unpacked / "usr" / PROGRAM).items():
            with self.subTest(library):
                self.assertIn(owning_package(path), depends)

    def test_ships_exactly_the_installed_files_under_usr(self):
        files = {path for path, (mode, _) in self.entries().items() if not mode.startswith("d")}
        self.assertEqual(files, {f"usr/{relative}" for relative in expected_files()})

    def test_entries_are_root_owned_with_standard_modes(self):
        for path, (mode, owner) in self.entries().items():
            with self.subTest(path):
                self.assertEqual(owner, ROOT_OWNED)
                if mode.startswith("d"):
                    self.assertEqual(mode, FOLDER_MODE)
                else:
                    self.assertEqual(mode, PROGRAM_MODE if path == f"usr/{PROGRAM}" else DATA_MODE)

    def test_changelog_is_debians_for_this_version(self):
        plain = Path(self.folder.name) / "changelog"
        plain.write_bytes(gzip.decompress((self.unpacked / "usr" / CHANGELOG).read_bytes()))
        rows = {"version": ("Version", PACKAGE_VERSION),
                "maintainer": ("Maintainer", self.field("Maintainer"))}
        for row, (name, value) in rows.items():
            with self.subTest(row):
                self.assertEqual(run("dpkg-parsechangelog", "-l", plain, "-S", name).strip(), value)

    @unittest.skipUnless(LINTIAN, "lintian is not installed: the package's Debian conventions "
                                  "are not checked (bash tools/dev test installs it)")
    def test_lintian_reports_no_tag(self):
        result = subprocess.run([LINTIAN, "--pedantic", "--display-info", "--display-experimental",
                                 str(self.deb)], text=True, capture_output=True)
        tags = [line for line in result.stdout.splitlines() if LINTIAN_TAG.match(line)]
        self.assertEqual(tags, [], "lintian's tags; override only what cannot be mended")
        self.assertEqual(result.returncode, 0, result.stderr)

    def test_packed_files_are_copies_of_their_sources(self):
        for relative, source in expected_files().items():
            packed = (self.unpacked / "usr" / relative).read_bytes()
            with self.subTest(relative):
                if source is None:  # the program is packed stripped of its debug data
                    self.assertEqual(packed[:4], b"\x7fELF")
                else:
                    self.assertEqual(packed, source.read_bytes())


if __name__ == "__main__":
    unittest.main()
