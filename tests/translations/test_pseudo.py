"""pseudo.py writes the pseudo-translation into a folder of its own making, as the build
asks for it with any CMake generator (only Ninja makes an output's folder beforehand)."""
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree
from pathlib import Path

HERE = Path(__file__).resolve().parent
SOURCE = HERE.parent.parent
TEMPLATE = SOURCE / "translations" / "velarune_de.ts"
TEXTS = SOURCE / "assets" / "text"
NAMES = ["cards/thestar.txt", "ui/farewell-pitch.txt"]


class PseudoTranslation(unittest.TestCase):

    def test_writes_into_a_folder_not_yet_made(self):
        with tempfile.TemporaryDirectory() as folder:
            output = Path(folder) / "tests" / "pseudo"
            subprocess.run([sys.executable, str(HERE / "pseudo.py"), str(TEMPLATE), str(TEXTS),
                            str(output), *NAMES], check=True)
            root = ElementTree.parse(output / "velarune_vo.ts").getroot()
            self.assertEqual(root.get("language"), "vo")
            self.assertEqual(len(root.findall(".//message")),
                             len(ElementTree.parse(TEMPLATE).getroot().findall(".//message")))
            for name in NAMES:
                with self.subTest(name):
                    english = (TEXTS / name).read_text(encoding="utf-8")
                    pseudo = (output / "text" / "vo" / name).read_text(encoding="utf-8")
                    self.assertGreaterEqual(len(pseudo), len(english) * 1.4)


if __name__ == "__main__":
    unittest.main()
