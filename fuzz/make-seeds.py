#!/usr/bin/env python3
"""Writes the starting inputs of each fuzz target into its folder under corpus/.

The seeds are small inputs of every shape each target reads, made up here:
the fuzzers start from them and mutate.  Run again after changing a
target's input layout; the files are committed.
"""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))


def write(target, name, data):
    folder = os.path.join(HERE, "corpus", target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


def cp(text):
    return text.encode("cp1251")


# Jet values: a kind byte, then the value's bytes.
write("jet_values", "text-ucs2", b"\x00" + "Лесной страж".encode("utf-16-le"))
write("jet_values", "text-compressed", b"\x00\xff\xfe" + b"Strazh" + b"\x00" + "Я".encode("utf-16-le") + b"\x00ok")
write("jet_values", "text-surrogates", b"\x00" + "a\U0001F600b".encode("utf-16-le") + b"\x3d\xd8")
write("jet_values", "date", b"\x01" + struct.pack("<d", 45276.75))
write("jet_values", "date-before-epoch", b"\x01" + struct.pack("<d", -1.25))
write("jet_values", "single", b"\x02" + struct.pack("<f", 0.1))
write("jet_values", "currency", b"\x03" + struct.pack("<q", -123456789))
write("jet_values", "numeric", b"\x04\x02" + b"\x80" + struct.pack("<IIII", 0, 0, 0, 31415))
write("jet_values", "numeric-wide", b"\x04\x00" + b"\x00" + struct.pack("<IIII", 0, 1, 0xFFFFFFFF, 7))
write("jet_values", "guid", b"\x05" + bytes(range(16)))


# Long values: the field (2-byte length, bytes), then rows (length byte, bytes).
def long_value(field, rows=()):
    out = struct.pack("<H", len(field)) + field
    for row in rows:
        out += bytes([len(row)]) + row
    return out


memo = "Ходит по лесу и стережёт тропы.".encode("utf-16-le")
write("jet_long_value", "inline", long_value(struct.pack("<II", 0x80000000 | len(memo), 0) + b"\0" * 4 + memo))
write("jet_long_value", "one-row", long_value(struct.pack("<II", 0x40000000 | 10, 0x100) + b"\0" * 4, [b"0123456789ab"]))
write("jet_long_value", "chain",
      long_value(struct.pack("<II", 12, 0x101) + b"\0" * 4,
                 [b"", struct.pack("<I", 0x102) + b"first-", struct.pack("<I", 0) + b"second"]))
write("jet_long_value", "circle",
      long_value(struct.pack("<II", 40, 0x101) + b"\0" * 4,
                 [b"", struct.pack("<I", 0x102) + b"ab", struct.pack("<I", 0x101) + b"cd"]))
write("jet_long_value", "empty", b"\x00\x00")

# Jet SQL: texts of the shapes the program runs, and the odd ones.
sql = {
    "common": "SELECT * FROM Common WHERE index=1",
    "lookup": "SELECT *\nFROM elements\nWHERE elem_index in (0,1,3)\nORDER BY elem_name",
    "cost": "SELECT distinct(cost)\nFROM Fulls INNER JOIN Cards ON Fulls.card_index = Cards.card_index\n"
            "WHERE cost is not null\nAND card_type=2\nORDER BY cost",
    "cards": "SELECT Cards.*, Fulls.* FROM Cards INNER JOIN Fulls ON Cards.card_index = Fulls.card_index "
             "WHERE elem_index in (NULL,1,2) AND ((card_type=2 AND cost in (NULL,2.5,'X'))) "
             "ORDER BY card_name DESC, Cards.card_nset ASC;",
    "quotes": "SELECT 'index=1 ORDER BY x', \"index\", [index] FROM t WHERE a='it''s' ORDER BY \"name\"",
    "faq": "SELECT cards.*, FAQ.*\nFROM FAQ INNER JOIN Cards ON FAQ.card_index=Cards.card_index\nORDER BY cards.card_name;",
    "compound": "SELECT a FROM t UNION SELECT b FROM u ORDER BY 1 LIMIT 3",
    "nested": "SELECT * FROM (SELECT * FROM t ORDER BY x) ORDER BY y COLLATE NOCASE",
    # Found by the fuzzer: an empty quoted name was taken for a column.
    "empty-quoted-name": "SEt ORDER BY``",
}
for name, text in sql.items():
    write("jet_sql", name, cp(text))

# Windows-1251: Russian texts as UTF-8 and as Windows-1251, and broken UTF-8.
write("cp1251", "utf8", "Энциклопедия: «Ёжик» — № 5, ½".encode("utf-8"))
write("cp1251", "cp1251", cp("Щит и меч, ёлка") + bytes([0x98, 0x00, 0xFF]))
write("cp1251", "broken", b"\xd0\x9f\xd1" + b"\xc0\xaf" + b"\xed\xa0\x80" + b"\xf4\x90\x80\x80" + b"\xe2\x82")
write("cp1251", "outside", "andré 日本 Қазақ".encode("utf-8"))

# Russian sort keys: two UTF-8 texts parted by a zero byte.
pairs = [("Ёж", "ель"), ("Абрикос", "абрикос"), ("Ель", "Ёлка"), ("card 10", "card 9"), ("", "а"),
         ("Щит", "Shield"), ("ЯЗЫК", "язык!")]
for i, (a, b) in enumerate(pairs):
    write("russian_sort_key", "pair%d" % i, a.encode("utf-8") + b"\0" + b.encode("utf-8"))
write("russian_sort_key", "broken", b"\xd0\x81\xd0" + b"\0" + b"\xd1\x91\xff")

# The settings store: the file, the key, the name, the value, parted by zero bytes.
ini = ("[Software\\Microsoft\\Internet Explorer\\Main]\nDisplay Inline Images=no\n\n"
       "[Software\\Raldoria]\nПапка=C:\\\\Игры\\nвторая строка\nbroken line\nname\\=with=eq\n").encode("utf-8")
write("registry_ini", "browser", ini + b"\0\\Software\\Microsoft\\Internet Explorer\\Main\\\0Display Inline Images\0yes")
write("registry_ini", "new-key", ini + b"\0Software\\Raldoria\\Decks\0" + cp("Последняя") + b"\0" + cp("колода\r\n1"))
write("registry_ini", "empty-file", b"\0Software\0a=b\0c\\d")
write("registry_ini", "crlf", b"[Software]\r\nx=1\r\n\0SOFTWARE\0X\0" + b"2")
# Found by fuzzing: a name beginning with '[' whose value ends with ']', a
# key holding a line break, a name holding the byte without a character.
write("registry_ini", "bracket-name", b"[S]\nx=1\n\0S\0[a\0b]")
write("registry_ini", "key-line-break", b"[Software]\r\nx=1\r\n\0SOFTWA\n\0SOFRE\0X")
write("registry_ini", "name-0x98", b"\0Software\\Raldoria\0\xd0\x98\xd0\0value")
