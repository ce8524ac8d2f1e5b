"""What an installed Velarune consists of, shared by the install and the package tests.

Paths are relative to the install prefix (/usr for the .deb) and lie where desktops look
for them: the program in games/, as Debian keeps games; the menu entry, metainfo, hicolor
icons, manual page, copyright notice and changelog under share/; the Debian package adds
lintian's overrides.
"""
import configparser
import os
import re
import struct
import subprocess
import xml.etree.ElementTree as ElementTree
from pathlib import Path

CMAKE = os.environ.get("VELARUNE_CMAKE", "cmake")
BUILD_DIR = Path(os.environ["VELARUNE_BUILD_DIR"])
SOURCE_DIR = Path(os.environ["VELARUNE_SOURCE_DIR"])
APP_ID = os.environ.get("VELARUNE_APP_ID", "example.velarune.Velarune")
# As in debian/changelog's newest entry (cmake/ChangelogVersion.cmake): 1.0, which is the
# package's version too.
PROJECT_VERSION = os.environ["VELARUNE_PROJECT_VERSION"]
# Whether `cmake --install` puts the copyright notice and changelog in share/doc/velarune
# (VELARUNE_INSTALL_DOCS); the Debian package's come from debhelper instead.
INSTALL_DOCS = os.environ.get("VELARUNE_INSTALL_DOCS", "1") == "1"
# What the metainfo check lets pass for this AppStream version (cmake/Install.cmake).
APPSTREAM_OVERRIDES = os.environ.get("VELARUNE_APPSTREAM_OVERRIDES", "")

PROGRAM = "games/velarune"
DESKTOP_ENTRY = f"share/applications/{APP_ID}.desktop"
METAINFO = f"share/metainfo/{APP_ID}.metainfo.xml"
MANUAL_PAGE = "share/man/man6/velarune.6.gz"
COPYRIGHT = "share/doc/velarune/copyright"
CHANGELOG = "share/doc/velarune/changelog.gz"
LINTIAN_OVERRIDES = "share/lintian/overrides/velarune"
# What the build configures from the project version, before it is installed.
CONFIGURED = BUILD_DIR / "packaging"
# The icon theme standard asks every program for at least a 48×48 hicolor icon.
REQUIRED_ICON_SIZE = 48


def icon_path(size):
    return f"share/icons/hicolor/{size}x{size}/apps/{APP_ID}.png"


def source_icons():
    """{size: painted icon} for every assets/icons/velarune-<size>.png."""
    icons = {}
    for path in (SOURCE_DIR / "assets" / "icons").glob("velarune-*.png"):
        match = re.fullmatch(r"velarune-(\d+)\.png", path.name)
        if match:
            icons[int(match.group(1))] = path
    return icons


def expected_files(docs=None):
    """{installed path: source file it is a copy of}; the program has no source copy.
    docs: whether the copyright notice and the changelog are among them (by default, as
    the build installs them)."""
    files = {
        PROGRAM: None,
        DESKTOP_ENTRY: SOURCE_DIR / "packaging" / f"{APP_ID}.desktop",
        METAINFO: CONFIGURED / f"{APP_ID}.metainfo.xml",
        MANUAL_PAGE: CONFIGURED / "velarune.6.gz",
    }
    if INSTALL_DOCS if docs is None else docs:
        files.update({COPYRIGHT: SOURCE_DIR / "debian" / "copyright",
                      CHANGELOG: CONFIGURED / "changelog.gz"})
    files.update({icon_path(size): png for size, png in source_icons().items()})
    return files


def png_size(path):
    """(width, height) from a PNG's header chunk."""
    with open(path, "rb") as png:
        header = png.read(24)
    if header[:8] != b"\x89PNG\r\n\x1a\n" or header[12:16] != b"IHDR":
        raise AssertionError(f"{path} is not a PNG picture")
    return struct.unpack(">II", header[16:24])


def desktop_entry(path):
    parser = configparser.ConfigParser(interpolation=None)
    parser.optionxform = str  # keys are case-sensitive
    parser.read(path, encoding="utf-8")
    return parser["Desktop Entry"]


def metainfo(path):
    return ElementTree.parse(path).getroot()


def run(*command, cwd=None):
    """Runs a command and returns its output; fails the test with its messages if it fails."""
    result = subprocess.run([str(part) for part in command], cwd=cwd, text=True,
                            stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    if result.returncode != 0:
        raise AssertionError(f"{' '.join(map(str, command))} failed:\n{result.stdout}")
    return result.stdout
