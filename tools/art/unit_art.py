"""Pictures of the things a battle shows: every card, monster, treasure,
element, buff and kill skill by its own row (a main glyph that says what it
is, and a small second glyph where one is not enough), the grid's cells and
the battle's effect pictures under Image/EftImg/. Imported by make_art.py,
which owns the shared drawing helpers; also writes the contact sheet
docs/screens/art-sheet.png and refuses two rows of one table that would
look the same.
"""
import hashlib
import os

from PIL import Image, ImageDraw, ImageFilter

import make_art as art

# id -> (glyph, accent or None). Every row of each table is listed; a row
# missing here is an error, so a new row gets a picture chosen for it.
CARDS = {
    1101: ("🗡️", None), 1102: ("🪄", None), 1103: ("🎯", "🧪"), 1104: ("🔪", "🩸"),
    1105: ("🛡️", "💥"), 1106: ("🪓", "💢"), 1107: ("🐢", None), 1108: ("🧹", None),
    1109: ("🏹", "💥"), 1110: ("🗡️", "🛡️"), 1111: ("🪨", "💥"), 1112: ("🔧", None),
    1113: ("✂️", None), 1114: ("⛲", None), 1115: ("🪱", "🩸"), 1116: ("🎰", None),
    1117: ("🪓", None), 1118: ("🏆", None), 1119: ("🌪️", None), 1120: ("🔮", "🔪"),
    1121: ("🏃", None), 1122: ("🍖", None), 1123: ("😡", None), 1124: ("🪚", None),
    1125: ("🧌", "🗡️"), 1126: ("⭕", None), 1127: ("🏔️", None), 1128: ("✋", None),
    1129: ("🩸", None), 1130: ("🫧", None), 1131: ("🔨", "💫"), 1132: ("😱", None),
    1133: ("⚰️", None), 1134: ("🗡️", "⏳"), 1135: ("⛓️", None), 1136: ("🎭", None),
    1137: ("🐾", None), 1138: ("🥀", "🗡️"), 1140: ("🩹", None), 1141: ("🎺", None),
    1142: ("🔪", "✨"), 1143: ("🌳", None), 1144: ("🎨", None), 1145: ("🚩", None),
    1146: ("🪫", None), 1147: ("🌬️", "🔥"), 1148: ("🛡️", None), 1149: ("🧱", None),
    1150: ("🔯", None), 1151: ("🏰", None), 1152: ("🪞", None), 1153: ("🛡️", "🩸"),
    1154: ("🤔", None), 1155: ("⏸️", None), 1156: ("🦶", None), 1157: ("🧘", None),
    1158: ("🩸", "🕯️"), 1159: ("🍄", None), 1160: ("⚔️", "❌"), 1161: ("🩼", None),
    1162: ("🔄", None), 1163: ("🌫️", "☠️"), 1164: ("⚡", None), 1165: ("🫁", None),
    1166: ("💭", None), 1167: ("👁️", None), 1200: ("🪵", "🔪"),
}
MONSTERS = {
    101: ("🐀", None), 102: ("🐸", None), 103: ("🌵", None), 104: ("🐛", None), 105: ("🦇", None),
    106: ("🪲", None), 151: ("🐗", None), 152: ("🦉", None), 153: ("🪵", "👁️"), 191: ("🌳", "👑"),
    192: ("🦋", "👑"), 201: ("🐍", "💧"), 202: ("💀", "💧"), 203: ("❄️", "👻"), 204: ("🦀", None),
    205: ("🐡", "💡"), 206: ("🌿", None), 251: ("💂", None), 252: ("🧜‍♀️", None), 253: ("🐻‍❄️", None),
    291: ("🧛", "👑"), 292: ("🐙", "👑"), 301: ("😈", None), 302: ("🐺", "🔥"), 303: ("🦋", "🔥"),
    304: ("🐢", "🔥"), 305: ("🧙‍♀️", None), 306: ("👻", None), 351: ("🤺", None), 352: ("🐲", None),
    353: ("🗿", None), 391: ("👹", "👑"), 392: ("🐉", "👑"),
}
TREASURES = {
    6001: ("🪨", "🛡️"), 6002: ("🦴", None), 6003: ("🪝", None), 6004: ("🏮", None), 6011: ("🌰", None),
    6012: ("🦷", None), 6013: ("⏳", None), 6014: ("🍯", None), 6015: ("🐝", None), 6016: ("🎖️", None),
    6017: ("🔔", None), 6018: ("🌱", "💤"), 6019: ("🎒", None), 6020: ("🔦", None), 6021: ("🪄", "💧"),
    6022: ("🧤", None), 6023: ("🧲", None), 6024: ("📅", "🌙"), 6025: ("🏺", None), 6026: ("👖", None),
    6027: ("👺", None), 6028: ("🌼", None), 6029: ("🪙", None), 6030: ("💍", "🌵"), 6031: ("🕳️", "🔮"),
    6032: ("❤️", "🔥"), 6033: ("🪢", None), 6034: ("🧥", "🐟"), 6035: ("🪨", "💢"), 6036: ("🥾", None),
    6037: ("🧪", None), 6038: ("🦺", "🌵"), 6039: ("🧭", None), 6040: ("💍", None), 6041: ("📢", "🔮"),
    6042: ("🧨", None), 6043: ("💍", "💨"), 6044: ("🗿", None), 6045: ("🪶", None), 6046: ("🫙", "🔮"),
    6047: ("🪤", None), 6048: ("📯", None),
}
ELEMENTS = {
    1: ("🪜", "🔒"), 3: ("🚪", "✨"), 4: ("💰", None), 401: ("🧔", "🛍️"), 1000: ("🃏", None),
    10: ("💧", "🌿"), 11: ("💧", "✨"), 12: ("♨️", None), 13: ("📜", None), 14: ("💤", None),
    16: ("🌿", None), 15: ("🪹", None), 20: ("👛", None), 21: ("👛", "💰"), 22: ("🎲", None),
    23: ("🔮", "✨"), 24: ("📖", "🍄"), 30: ("🗡️", None), 31: ("🛡️", "🪵"), 32: ("📿", None),
    33: ("🏮", "🔮"), 34: ("🧥", "🪶"), 35: ("💪", "🌵"), 50: ("🪨", "⚠️"), 51: ("🏚️", None),
    52: ("⛓️", None),
}
# Buffs lent by an element wear the element's picture; a kill skill and the
# buff it grants (Trance, Mending Rite) share theirs.
BUFFS = {
    1: ("💗", None), 2: ("☠️", None), 3: ("💪", "⏳"), 4: ("🩸", None), 5: ("🌟", None),
    9: ("🌀", None), 10: ("💚", None), 21: ("🗡️", None), 22: ("🛡️", "🪵"), 24: ("🏮", "🔮"),
    26: ("💪", "🌵"),
}
KILLS = {1: ("🌀", None), 2: ("🌬️", None), 3: ("💚", None), 4: ("⛈️", "🔮"), 5: ("👁️", None), 6: ("🌋", None)}

# Card faces are tinted by the card's kind (1 attack, 2 skill, 3 power).
CARD_KINDS = {1: ((150, 46, 40), (54, 14, 12)), 2: ((40, 96, 160), (12, 28, 62)), 3: ((120, 56, 160), (40, 14, 64))}

SHEET = os.path.join(art.ROOT, "docs", "screens", "art-sheet.png")


def glyph_image(glyph, size):
    img = art.render_glyph(glyph, size)
    if img.getbbox() is None:
        raise SystemExit("glyph %r draws nothing in the emoji font" % glyph)
    return img


def with_accent(img, accent):
    """A small round token with the accent glyph in the lower right corner."""
    if not accent:
        return img
    size = img.width
    r = size * 0.2
    cx, cy = size - r - size * 0.04, size - r - size * 0.04
    token = Image.new("RGBA", img.size, (0, 0, 0, 0))
    d = ImageDraw.Draw(token)
    d.ellipse((cx - r, cy - r, cx + r, cy + r), fill=(20, 14, 26, 235), outline=(240, 220, 170, 255), width=max(2, size // 60))
    g = glyph_image(accent, int(r * 1.45))
    token.alpha_composite(g, (int(cx - g.width / 2), int(cy - g.height / 2)))
    out = img.copy()
    out.alpha_composite(token)
    return out


def unit_badge(colours, glyph, accent, size, shape, rim=None):
    inner, outer = colours
    bg = art.radial((size, size), inner, outer)
    mask = art.rounded_mask((size, size), size // 2 if shape == "round" else size // 6)
    img = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    img.paste(bg, (0, 0), mask)
    d = ImageDraw.Draw(img)
    rim = rim or tuple(min(255, c + 70) for c in inner)
    box = (3, 3, size - 4, size - 4)
    width = max(3, size // 48)
    if shape == "round":
        d.ellipse(box, outline=rim + (255,), width=width)
    else:
        d.rounded_rectangle(box, radius=size // 6, outline=rim + (255,), width=width)
    img.alpha_composite(art.shadowed(glyph_image(glyph, int(size * 0.62)), size))
    return with_accent(img, accent)


def rows_of(table, looks):
    rows = art.load_table(table)
    ids = [r["id"] for r in rows]
    missing = [i for i in ids if i not in looks]
    extra = [i for i in looks if i not in ids]
    if missing or extra:
        raise SystemExit("%s: rows without a picture %s, pictures without a row %s" % (table, missing, extra))
    return rows


def digest(img):
    return hashlib.sha1(img.tobytes()).hexdigest()


def check_distinct(table, drawn):
    seen = {}
    for row, img in drawn:
        key = digest(img)
        if key in seen:
            raise SystemExit("%s: rows %s and %s look the same" % (table, seen[key], row["id"]))
        seen[key] = row["id"]


def draw_table(table, looks, field, folder, colours_of, shape, size):
    """Every row's picture, saved under folder/<field>; returns (row, picture) pairs."""
    drawn = []
    for row in rows_of(table, looks):
        glyph, accent = looks[row["id"]]
        img = unit_badge(colours_of(row), glyph, accent, size, shape, rim=boss_rim(table, row))
        art.save(img, folder + "/" + row[field])
        drawn.append((row, img))
    check_distinct(table, drawn)
    return drawn


def boss_rim(table, row):
    """The last grade of monster gets a gold rim."""
    return (255, 210, 90) if table == "monster" and row.get("level") == 3 else None


def card_faces():
    """The face picture of each card: the icon of its skill, tinted by the card's kind."""
    skills = {r["id"]: r for r in art.load_table("Skill")}
    drawn = []
    for row in rows_of("card", CARDS):
        icon = skills.get(row["skillid"], {}).get("icon") or row["image"]
        glyph, accent = CARDS[row["id"]]
        img = unit_badge(CARD_KINDS.get(row["type"], CARD_KINDS[1]), glyph, accent, 160, "round")
        art.save(img, "Image/Skill/" + icon)
        drawn.append((row, img))
    check_distinct("card", drawn)
    return drawn


def family(name):
    return lambda row: art.FAMILY_COLOURS[name]


def cells():
    """The grid cell: a face-down tile with a question mark while closed, a dark floor once open."""
    size = 240
    for name, open_ in (("mapa", False), ("mapb", True)):
        colours = ((58, 52, 66), (26, 22, 32)) if open_ else ((96, 80, 128), (50, 40, 72))
        img = Image.new("RGBA", (size, size), (0, 0, 0, 0))
        img.paste(art.radial((size, size), *colours), (0, 0), art.rounded_mask((size, size), 26))
        d = ImageDraw.Draw(img)
        edge = (80, 72, 90, 255) if open_ else (196, 170, 110, 255)
        d.rounded_rectangle((4, 4, size - 5, size - 5), radius=24, outline=edge, width=5)
        if not open_:
            d.rounded_rectangle((22, 22, size - 23, size - 23), radius=16, outline=(196, 170, 110, 110), width=3)
            for cx, cy in ((40, 40), (size - 41, 40), (40, size - 41), (size - 41, size - 41)):
                d.regular_polygon((cx, cy, 9), 4, rotation=45, fill=(196, 170, 110, 200))
            mark = Image.new("RGBA", (size, size), (0, 0, 0, 0))
            ImageDraw.Draw(mark).text((size // 2, size // 2 + 4), "?", font=art.text_font(130), anchor="mm",
                                      fill=(236, 222, 255, 235), stroke_width=6, stroke_fill=(40, 26, 60, 255))
            img.alpha_composite(mark)
        art.save(img, "Image/Map/" + name)


def effects():
    """Flashes played on a view, and the red edge of the screen when the role is hurt."""
    looks = {
        "hit": ("💥", (255, 120, 60)),
        "defend": ("🛡️", (120, 180, 255)),
        "recv": ("💚", (120, 255, 150)),
        "defclear": ("💔", (200, 200, 200)),
        "dead": ("💀", (150, 60, 200)),
    }
    for name, (glyph, tint) in looks.items():
        size = 170
        img = Image.new("RGBA", (size, size), (0, 0, 0, 0))
        halo = Image.new("RGBA", (size, size), (0, 0, 0, 0))
        ImageDraw.Draw(halo).ellipse((14, 14, size - 14, size - 14), fill=tint + (150,))
        img.alpha_composite(halo.filter(ImageFilter.GaussianBlur(14)))
        img.alpha_composite(art.shadowed(glyph_image(glyph, 112), size))
        art.save(img, "Image/EftImg/" + name)
    w, h = 270, 480
    edge = Image.new("L", (w, h), 255)
    ImageDraw.Draw(edge).rounded_rectangle((26, 26, w - 27, h - 27), radius=60, fill=0)
    edge = edge.filter(ImageFilter.GaussianBlur(22))
    hurt = Image.new("RGBA", (w, h), (230, 24, 24, 255))
    hurt.putalpha(edge.point(lambda a: int(a * 0.85)))
    # A soft edge: drawn stretched over the screen, it needs no more pixels than this.
    art.save(hurt, "Image/EftImg/hurt")


def contact_sheet(sections):
    """Every picture of each table on one page, labelled with its row."""
    thumb, cols, pad, label_h, title_h = 96, 12, 10, 34, 44
    cell_w, cell_h = thumb + 2 * pad + 20, thumb + label_h + pad
    width = cols * cell_w + 2 * pad
    height = pad
    for _, drawn in sections:
        height += title_h + ((len(drawn) + cols - 1) // cols) * cell_h + pad
    sheet = Image.new("RGBA", (width, height), (18, 14, 24, 255))
    d = ImageDraw.Draw(sheet)
    small, big = art.text_font(11), art.text_font(24)
    y = pad
    for title, drawn in sections:
        d.text((pad, y + 8), "%s (%d)" % (title, len(drawn)), font=big, fill=(250, 230, 190, 255))
        y += title_h
        for i, (row, img) in enumerate(drawn):
            x0, y0 = pad + (i % cols) * cell_w, y + (i // cols) * cell_h
            sheet.alpha_composite(img.resize((thumb, thumb), Image.LANCZOS), (x0 + pad + 10, y0))
            name = str(row.get("name", ""))
            d.text((x0 + cell_w // 2, y0 + thumb + 3), str(row["id"]), font=small, fill=(170, 160, 190, 255), anchor="ma")
            d.text((x0 + cell_w // 2, y0 + thumb + 16), name[:20], font=small, fill=(236, 226, 250, 255), anchor="ma")
        y += ((len(drawn) + cols - 1) // cols) * cell_h + pad
    os.makedirs(os.path.dirname(SHEET), exist_ok=True)
    sheet.convert("RGB").save(SHEET, optimize=True)


def main():
    cells()
    effects()
    colours = art.FAMILY_COLOURS
    sections = [
        ("Cards", card_faces()),
        ("Monsters", draw_table("monster", MONSTERS, "image", "Monster", family("Monster"), "round", 256)),
        ("Treasures", draw_table("treasure", TREASURES, "image", "Image/Treasure", family("Treasure"), "square", 160)),
        ("Elements", draw_table("element", ELEMENTS, "image", "Element", family("Element"), "square", 256)),
        ("Buffs", draw_table("buff", BUFFS, "icon", "Image/Buff", family("Buff"), "round", 96)),
        ("Kill skills", draw_table("killskill", KILLS, "image", "Image/Kill", family("Skill"), "round", 160)),
    ]
    # The treasure's picture also serves as its card-style face.
    for row, _ in sections[2][1]:
        glyph, accent = TREASURES[row["id"]]
        art.save(unit_badge(colours["Card"], glyph, accent, 256, "square"), "Image/Card/" + row["image"])
    contact_sheet(sections)
    return sum(len(drawn) for _, drawn in sections)
