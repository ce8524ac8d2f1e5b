"""Makes the pseudo-translation that stands in for every language to come: each of the
program's words and built-in texts 40 % longer than the English, its letters accented
(capitals with marks above them are the tallest letters a font draws). It is built into
the text-fit test only, as the language "vo" (Volapük), which the program will not ship.
Usage: pseudo.py TEMPLATE_TS TEXT_FOLDER OUTPUT_FOLDER TEXT_NAME...
Writes OUTPUT_FOLDER/velarune_vo.ts, with every message of TEMPLATE_TS, and
OUTPUT_FOLDER/text/vo/NAME for each English text TEXT_FOLDER/NAME."""
import math
import os
import re
import sys
import xml.etree.ElementTree as ElementTree

LANGUAGE = "vo"
ACCENTED = str.maketrans("AEIOUYCNaeiouycn", "ÂÊÎÔÛÝÇÑáéíóúýçñ")
# What the program fills in or reads in a text stays as it is: %1 and the like.
KEPT = re.compile(r"(%\d+|%n)")
FILLER = "ÅÉÎÔÜ"


def longer(text):
    """The text with its letters accented and words added until it is 40 % longer."""
    if not text.strip():
        return text
    parts = KEPT.split(text)
    accented = "".join(part if KEPT.fullmatch(part) else part.translate(ACCENTED)
                       for part in parts)
    missing = math.ceil(len(text) * 0.4)  # a space and the filler words
    filler = " ".join([FILLER] * (missing // len(FILLER) + 1))[:max(missing - 1, 1)]
    filler = filler[:-1] + FILLER[0] if filler.endswith(" ") else filler  # no space at the end
    ending = len(accented) - len(accented.rstrip())  # a final line break stays last
    return accented[:len(accented) - ending] + " " + filler + accented[len(accented) - ending:]


def translate_messages(template, output):
    tree = ElementTree.parse(template)
    root = tree.getroot()
    root.set("language", LANGUAGE)
    for message in root.iter("message"):
        translation = message.find("translation")
        if translation is None:
            translation = ElementTree.SubElement(message, "translation")
        translation.attrib.clear()
        translation.text = longer(message.findtext("source") or "")
    tree.write(output, encoding="utf-8", xml_declaration=True)


def main(template, text_folder, output, names):
    # The build asks for the files, not the folder: every build tool, not only Ninja,
    # leaves the folder to the tool that writes into it.
    os.makedirs(output, exist_ok=True)
    translate_messages(template, os.path.join(output, f"velarune_{LANGUAGE}.ts"))
    for name in names:
        with open(os.path.join(text_folder, name), encoding="utf-8", newline="") as file:
            text = file.read()
        target = os.path.join(output, "text", LANGUAGE, name)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        with open(target, "w", encoding="utf-8", newline="") as file:
            file.write(longer(text))


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4:])
