"""Writes the characters the browser build's font must draw: every character of JIS X 0208
(the kana, kanji and symbols of everyday Japanese), ASCII, half-width katakana, and whatever
else the game's own sources say.

    font_text.py OUTPUT SOURCE...
"""
import sys

characters = {chr(code) for code in range(0x20, 0x7F)}
characters.update(chr(code) for code in range(0xFF61, 0xFFA0))
for high in range(0xA1, 0xFF):
    for low in range(0xA1, 0xFF):
        try:
            characters.add(bytes([high, low]).decode("euc_jp"))
        except UnicodeDecodeError:
            pass
for source in sys.argv[2:]:
    with open(source, encoding="utf-8") as text:
        characters.update(c for c in text.read() if ord(c) >= 0x80)

with open(sys.argv[1], "w", encoding="utf-8") as output:
    output.write("".join(sorted(characters)))
