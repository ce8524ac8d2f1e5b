"""`cmake --install` into an empty prefix gives a complete desktop program and nothing else."""
import os
import tempfile
import unittest
from pathlib import Path

from installed import (APP_ID, APPSTREAM_OVERRIDES, BUILD_DIR, CMAKE, DESKTOP_ENTRY, METAINFO,
                       PROGRAM, PROJECT_VERSION, REQUIRED_ICON_SIZE, desktop_entry, expected_files,
                       icon_path, metainfo, png_size, run, source_icons)


class InstalledTree(unittest.TestCase):

    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory(prefix="velarune-install-")
        cls.prefix = Path(cls.folder.name)
        run(CMAKE, "--install", BUILD_DIR, "--prefix", cls.prefix)

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()

    def installed(self, relative):
        return self.prefix / relative

    def test_installs_exactly_the_expected_files(self):
        found = {str(path.relative_to(self.prefix))
                 for path in self.prefix.rglob("*") if not path.is_dir()}
        self.assertEqual(found, set(expected_files()))

    def test_installed_files_are_copies_of_their_sources(self):
        for relative, source in expected_files().items():
            with self.subTest(relative):
                if source is None:
                    source = BUILD_DIR / "velarune"
                self.assertEqual(self.installed(relative).read_bytes(), source.read_bytes())

    def test_program_is_executable(self):
        self.assertTrue(os.access(self.installed(PROGRAM), os.X_OK))

    def test_program_carries_its_desktop_id(self):
        # Desktops match the running program to its menu entry by the id the program
        # sets as its desktop file name.
        binary = self.installed(PROGRAM).read_bytes()
        self.assertTrue(APP_ID.encode() in binary or APP_ID.encode("utf-16-le") in binary,
                        f"the program never names {APP_ID}")

    def test_every_icon_has_the_size_of_its_folder(self):
        sizes = sorted(source_icons())
        self.assertIn(REQUIRED_ICON_SIZE, sizes, "no 48x48 icon painted in assets/icons")
        for size in sizes:
            with self.subTest(f"{size}x{size}"):
                self.assertEqual(png_size(self.installed(icon_path(size))), (size, size))

    def test_desktop_entry_starts_the_installed_program_with_its_icon(self):
        entry = desktop_entry(self.installed(DESKTOP_ENTRY))
        self.assertEqual(entry["Name"], "Velarune")
        self.assertEqual(entry["Exec"].split()[0], Path(PROGRAM).name)
        self.assertEqual(entry["Icon"], APP_ID)

    def test_metainfo_names_the_desktop_entry_program_and_release(self):
        component = metainfo(self.installed(METAINFO))
        self.assertEqual(component.findtext("id"), APP_ID)
        self.assertEqual(component.findtext("launchable[@type='desktop-id']"),
                         Path(DESKTOP_ENTRY).name)
        self.assertEqual(component.findtext("provides/binary"), Path(PROGRAM).name)
        newest = component.find("releases/release")
        self.assertEqual(newest.get("version"), PROJECT_VERSION,
                         "the newest release in the metainfo is the program's version")
        self.assertRegex(newest.get("date") or "", r"^\d{4}-\d{2}-\d{2}$")

    def test_appstream_accepts_the_installed_tree(self):
        # Checks the metainfo where it was installed, together with its desktop entry.
        run("appstreamcli", "validate-tree", "--no-net", "--strict",
            f"--override={APPSTREAM_OVERRIDES}", self.prefix)


if __name__ == "__main__":
    unittest.main()
