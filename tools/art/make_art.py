#!/usr/bin/python3
"""Draws the game's pictures into assets/ from Debian-packaged sources only:
shapes drawn with Pillow (python3-pil) and glyphs of Noto Color Emoji
(fonts-noto-color-emoji) and DejaVu Sans. Every picture the tables name gets
one, keyed by the table's own image or icon field, so adding a row and
re-running this script is all a new picture needs. Output is deterministic.

Run: tools/art/setup && tools/art/make_art.py
"""
import hashlib
import json
import math
import os
import sys

from PIL import Image, ImageDraw, ImageFilter, ImageFont

import unit_art

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
ASSETS = os.path.join(ROOT, "assets")
EMOJI_FONT = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"
TEXT_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"

# Words found in a row's name or image field, mapped to a glyph. First match wins.
KEYWORDS = [
    ("slime", "🟢"), ("ooze", "🟣"), ("bat", "🦇"), ("rat", "🐀"), ("spider", "🕷"),
    ("skeleton", "💀"), ("skull", "💀"), ("bone", "🦴"), ("ghost", "👻"), ("spirit", "👻"),
    ("wraith", "👻"), ("wolf", "🐺"), ("hound", "🐕"), ("boar", "🐗"), ("bear", "🐻"),
    ("snake", "🐍"), ("serpent", "🐍"), ("viper", "🐍"), ("scorpion", "🦂"), ("crab", "🦀"),
    ("dragon", "🐉"), ("drake", "🐲"), ("wyrm", "🐲"), ("goblin", "👺"), ("imp", "😈"),
    ("demon", "👹"), ("devil", "😈"), ("ogre", "👹"), ("troll", "🧌"), ("orc", "👹"),
    ("zombie", "🧟"), ("mummy", "🧟"), ("vampire", "🧛"), ("witch", "🧙"), ("mage", "🧙"),
    ("wizard", "🧙"), ("sorcer", "🧙"), ("knight", "🛡"), ("golem", "🗿"), ("stone", "🗿"),
    ("statue", "🗿"), ("robot", "🤖"), ("eye", "👁"), ("beholder", "👁"), ("octo", "🐙"),
    ("squid", "🦑"), ("kraken", "🐙"), ("shark", "🦈"), ("fish", "🐟"), ("frog", "🐸"),
    ("toad", "🐸"), ("lizard", "🦎"), ("croc", "🐊"), ("owl", "🦉"), ("raven", "🐦"),
    ("crow", "🐦"), ("eagle", "🦅"), ("hawk", "🦅"), ("moth", "🦋"), ("bee", "🐝"),
    ("wasp", "🐝"), ("beetle", "🪲"), ("bug", "🐛"), ("worm", "🪱"), ("mushroom", "🍄"),
    ("fung", "🍄"), ("tree", "🌳"), ("ent", "🌳"), ("vine", "🌿"), ("plant", "🌱"),
    ("flower", "🌸"), ("fire", "🔥"), ("flame", "🔥"), ("burn", "🔥"), ("ember", "🔥"),
    ("ice", "🧊"), ("frost", "❄"), ("snow", "❄"), ("cold", "❄"), ("storm", "⛈"),
    ("thunder", "⚡"), ("lightning", "⚡"), ("spark", "⚡"), ("wind", "🌪"), ("water", "💧"),
    ("wave", "🌊"), ("poison", "☠"), ("venom", "🧪"), ("toxic", "☠"), ("curse", "🕯"),
    ("shadow", "🌑"), ("dark", "🌑"), ("night", "🌙"), ("moon", "🌙"), ("sun", "☀"),
    ("light", "✨"), ("holy", "✨"), ("star", "⭐"), ("door", "🚪"), ("exit", "🚪"),
    ("stair", "🪜"), ("gold", "💰"), ("coin", "🪙"), ("money", "💰"), ("gem", "💎"),
    ("crystal", "💎"), ("jewel", "💎"), ("shop", "🏪"), ("merchant", "🧑"), ("chest", "🧰"),
    ("box", "📦"), ("card", "🃏"), ("book", "📖"), ("tome", "📕"), ("scroll", "📜"),
    ("map", "🗺"), ("potion", "🧪"), ("elixir", "🧪"), ("heal", "❤"), ("heart", "❤"),
    ("life", "💗"), ("blood", "🩸"), ("vamp", "🩸"), ("dice", "🎲"), ("gamble", "🎲"),
    ("luck", "🍀"), ("clover", "🍀"), ("soul", "🔮"), ("orb", "🔮"), ("draw", "🂠"),
    ("hourglass", "⏳"), ("time", "⏳"), ("clock", "⏰"), ("speed", "💨"), ("haste", "💨"),
    ("slow", "🐌"), ("act", "⏳"), ("sword", "🗡"), ("blade", "🗡"), ("dagger", "🗡"),
    ("slash", "🗡"), ("strike", "⚔"), ("attack", "⚔"), ("axe", "🪓"), ("hammer", "🔨"),
    ("mace", "🔨"), ("spear", "🔱"), ("trident", "🔱"), ("bow", "🏹"), ("arrow", "🏹"),
    ("shot", "🎯"), ("aim", "🎯"), ("shield", "🛡"), ("armor", "🛡"), ("armour", "🛡"),
    ("guard", "🛡"), ("defen", "🛡"), ("block", "🛡"), ("helm", "⛑"), ("boot", "👢"),
    ("glove", "🧤"), ("ring", "💍"), ("amulet", "📿"), ("necklace", "📿"), ("crown", "👑"),
    ("king", "👑"), ("queen", "👑"), ("bomb", "💣"), ("explo", "💥"), ("blast", "💥"),
    ("rage", "💢"), ("anger", "💢"), ("berserk", "💢"), ("power", "💪"), ("strength", "💪"),
    ("might", "💪"), ("weak", "🥀"), ("sleep", "💤"), ("stun", "💫"), ("dizzy", "💫"),
    ("thorn", "🌵"), ("spike", "🌵"), ("key", "🗝"), ("lock", "🔒"), ("bell", "🔔"),
    ("candle", "🕯"), ("lamp", "🪔"), ("feather", "🪶"), ("wing", "🪽"), ("angel", "👼"),
    ("ninja", "🥷"), ("thief", "🥷"), ("rogue", "🥷"), ("assassin", "🥷"), ("hunter", "🏹"),
    ("ranger", "🏹"), ("monk", "🧘"), ("priest", "⛪"), ("cleric", "⛪"), ("paladin", "🛡"),
    ("warrior", "⚔"), ("fighter", "⚔"), ("hero", "🦸"), ("lord", "👑"), ("boss", "👑"),
    ("egg", "🥚"), ("bread", "🍞"), ("apple", "🍎"), ("meat", "🍖"), ("wine", "🍷"),
    ("ale", "🍺"), ("tea", "🍵"), ("salt", "🧂"), ("rune", "🔯"), ("magic", "🪄"),
    ("wand", "🪄"), ("staff", "🪄"), ("spell", "✨"), ("echo", "🔁"), ("repeat", "🔁"),
    ("mirror", "🪞"), ("reflect", "🪞"), ("chain", "⛓"), ("web", "🕸"), ("net", "🕸"),
    ("trap", "🪤"), ("cat", "🐈"), ("dog", "🐕"), ("horse", "🐎"), ("unicorn", "🦄"),
    ("phoenix", "🐦‍🔥"), ("bird", "🐦"), ("rock", "🪨"), ("earth", "🌍"), ("mountain", "⛰"),
    ("volcano", "🌋"), ("lava", "🌋"), ("sand", "⏳"), ("desert", "🏜"), ("sea", "🌊"),
]
FALLBACK = ["✴", "🔶", "🔷", "🔺", "⚜", "☄", "🌀", "♠", "♣", "♦", "♥", "🎴"]

# Background tints by picture family.
FAMILY_COLOURS = {
    "Monster": ((92, 22, 30), (30, 8, 14)),
    "Element": ((40, 70, 96), (12, 22, 36)),
    "Role": ((70, 54, 120), (20, 14, 40)),
    "Skill": ((36, 84, 120), (10, 26, 44)),
    "Buff": ((60, 100, 60), (16, 34, 18)),
    "Treasure": ((140, 100, 30), (50, 30, 8)),
    "Card": ((120, 84, 40), (40, 24, 10)),
}

_emoji_font = None


def emoji_font():
    global _emoji_font
    if _emoji_font is None:
        _emoji_font = ImageFont.truetype(EMOJI_FONT, 109)
    return _emoji_font


def stable_hash(text):
    return int(hashlib.sha1(text.encode("utf-8")).hexdigest(), 16)


def glyph_for(*words):
    text = " ".join(w for w in words if w).lower()
    for key, glyph in KEYWORDS:
        if key in text:
            return glyph
    return FALLBACK[stable_hash(text) % len(FALLBACK)]


def render_glyph(glyph, size):
    """The emoji at `size` pixels, trimmed to its ink, on transparency."""
    canvas = Image.new("RGBA", (160, 160), (0, 0, 0, 0))
    ImageDraw.Draw(canvas).text((80, 80), glyph, font=emoji_font(), embedded_color=True, anchor="mm")
    box = canvas.getbbox()
    if box:
        canvas = canvas.crop(box)
    scale = size / max(canvas.size)
    return canvas.resize((max(1, round(canvas.width * scale)), max(1, round(canvas.height * scale))), Image.LANCZOS)


def radial(size, inner, outer):
    """A radial gradient from `inner` at the centre to `outer` at the rim."""
    w, h = size
    img = Image.new("RGBA", size)
    px = img.load()
    cx, cy = w / 2, h / 2
    rmax = math.hypot(cx, cy)
    for y in range(h):
        for x in range(w):
            t = min(1.0, math.hypot(x - cx, y - cy) / rmax)
            px[x, y] = tuple(round(inner[i] * (1 - t) + outer[i] * t) for i in range(3)) + (255,)
    return img


def rounded_mask(size, radius):
    mask = Image.new("L", size, 0)
    ImageDraw.Draw(mask).rounded_rectangle((0, 0, size[0] - 1, size[1] - 1), radius=radius, fill=255)
    return mask


def shadowed(glyph_img, size):
    """The glyph with a soft dark shadow, centred on a transparent square."""
    out = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    shadow = Image.new("RGBA", glyph_img.size, (0, 0, 0, 0))
    shadow.putalpha(glyph_img.getchannel("A").point(lambda a: a * 0.6))
    shadow = shadow.filter(ImageFilter.GaussianBlur(size // 40 + 1))
    ox, oy = (size - glyph_img.width) // 2, (size - glyph_img.height) // 2
    out.alpha_composite(shadow, (ox + size // 40, oy + size // 30))
    out.alpha_composite(glyph_img, (ox, oy))
    return out


def badge(family, glyph, size=256, shape="round"):
    inner, outer = FAMILY_COLOURS[family]
    bg = radial((size, size), inner, outer)
    mask = rounded_mask((size, size), size // 2 if shape == "round" else size // 6)
    img = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    img.paste(bg, (0, 0), mask)
    ring = ImageDraw.Draw(img)
    rim = tuple(min(255, c + 70) for c in inner)
    if shape == "round":
        ring.ellipse((3, 3, size - 4, size - 4), outline=rim + (255,), width=max(3, size // 48))
    else:
        ring.rounded_rectangle((3, 3, size - 4, size - 4), radius=size // 6, outline=rim + (255,), width=max(3, size // 48))
    img.alpha_composite(shadowed(render_glyph(glyph, int(size * 0.62)), size))
    return img


def save(img, rel):
    path = os.path.join(ASSETS, rel + ".png")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    img.save(path, optimize=True)
    return rel


def load_table(name):
    path = os.path.join(ASSETS, "Config", name + ".json")
    if not os.path.exists(path):
        return []
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def table_pictures():
    """One picture for every image or icon a table names."""
    made = set()
    # Cards, monsters, treasures, elements, buffs and kill skills are drawn row by row in unit_art.
    specs = [
        ("role", "image", "Role", "Role", "square", 512),
        ("Skill", "icon", "Image/Skill", "Skill", "round", 160),
    ]
    for table, field, folder, family, shape, size in specs:
        for row in load_table(table):
            name = str(row.get(field) or "")
            if not name or name == "0":
                continue
            rel = folder + "/" + name
            if rel in made:
                continue
            made.add(rel)
            save(badge(family, glyph_for(name, row.get("name", "")), size, shape), rel)
    return made


def money():
    save(shadowed(render_glyph("🪙", 90), 100), "Image/Money/money_0")
    save(shadowed(render_glyph("💎", 90), 100), "Image/Money/money_1")


def ui_pieces():
    """Pictures the UI packages use: card faces, icons, buttons, panels."""
    card_colours = {"attack": ((170, 52, 44), (70, 16, 14)), "skill": ((44, 100, 170), (14, 32, 70)),
                    "power": ((130, 60, 170), (44, 16, 70))}
    for kind, (inner, outer) in card_colours.items():
        w, h = 220, 300
        face = Image.new("RGBA", (w, h), (0, 0, 0, 0))
        face.paste(radial((w, h), inner, outer), (0, 0), rounded_mask((w, h), 22))
        d = ImageDraw.Draw(face)
        d.rounded_rectangle((4, 4, w - 5, h - 5), radius=20, outline=(235, 210, 150, 255), width=5)
        d.rounded_rectangle((18, 56, w - 19, 176), radius=12, fill=(0, 0, 0, 90))
        d.rounded_rectangle((14, 186, w - 15, h - 16), radius=12, fill=(250, 240, 220, 40))
        save(face, "Image/UI/card_" + kind)
    icons = {"fire": "🔥", "soul": "🔮", "hp": "❤", "atk": "⚔", "def": "🛡", "gold": "💰",
             "money": "💎", "act": "⏳", "deck": "🂠", "discard": "🗑", "round": "🔁", "layer": "🪜",
             "settings": "⚙", "rank": "🏆", "book": "📖", "lock": "🔒", "close": "✖", "sound": "🔊",
             "music": "🎵", "play": "▶", "ad": "🎬", "card": "🃏", "treasure": "🏺", "kill": "☄",
             "history": "📜", "skull": "💀"}
    for name, glyph in icons.items():
        save(shadowed(render_glyph(glyph, 88), 96), "Image/UI/icon_" + name)
    buttons = {"gold": ((230, 170, 60), (150, 90, 20)), "blue": ((80, 140, 220), (30, 60, 130)),
               "grey": ((130, 130, 140), (70, 70, 80)), "red": ((210, 70, 60), (120, 30, 26)),
               "green": ((90, 180, 90), (30, 100, 40))}
    for name, (top, bottom) in buttons.items():
        w, h = 360, 120
        img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
        grad = Image.new("RGBA", (w, h))
        gd = ImageDraw.Draw(grad)
        for y in range(h):
            t = y / (h - 1)
            gd.line((0, y, w, y), fill=tuple(round(top[i] * (1 - t) + bottom[i] * t) for i in range(3)) + (255,))
        img.paste(grad, (0, 0), rounded_mask((w, h), 40))
        ImageDraw.Draw(img).rounded_rectangle((3, 3, w - 4, h - 4), radius=38, outline=(255, 245, 220, 200), width=4)
        save(img, "Image/UI/btn_" + name)
    w, h = 600, 400
    panel = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    panel.paste(radial((w, h), (54, 46, 70), (24, 20, 34)), (0, 0), rounded_mask((w, h), 36))
    ImageDraw.Draw(panel).rounded_rectangle((4, 4, w - 5, h - 5), radius=34, outline=(200, 170, 110, 255), width=6)
    save(panel, "Image/UI/panel")
    bg = radial((540, 960), (46, 38, 60), (10, 8, 16))
    d = ImageDraw.Draw(bg)
    for i in range(40):
        s = stable_hash("star%d" % i)
        x, y, r = s % 540, (s // 540) % 960, 1 + (s // 1000) % 3
        d.ellipse((x - r, y - r, x + r, y + r), fill=(200, 190, 230, 120))
    save(bg.resize((1080, 1920), Image.BICUBIC), "Image/UI/background")


def vertical(size, top, bottom):
    """A vertical gradient from `top` to `bottom`."""
    w, h = size
    img = Image.new("RGBA", size)
    d = ImageDraw.Draw(img)
    for y in range(h):
        t = y / max(1, h - 1)
        d.line((0, y, w, y), fill=tuple(round(top[i] * (1 - t) + bottom[i] * t) for i in range(3)) + (255,))
    return img


def glow(size, centre, radius, colour, alpha):
    """A soft round light on transparency."""
    layer = Image.new("RGBA", size, (0, 0, 0, 0))
    x, y = centre
    ImageDraw.Draw(layer).ellipse((x - radius, y - radius, x + radius, y + radius), fill=colour + (alpha,))
    return layer.filter(ImageFilter.GaussianBlur(radius // 2))


def text_font(size):
    return ImageFont.truetype(TEXT_FONT, size)


def framed_panel(w, h, inner=(58, 48, 78), outer=(22, 18, 32), rim=(214, 178, 108), radius=48):
    """A dark panel with a gold rim and an inner line, drawn at its final size."""
    small = radial((max(2, w // 4), max(2, h // 4)), inner, outer).resize((w, h), Image.BICUBIC)
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    img.paste(small, (0, 0), rounded_mask((w, h), radius))
    d = ImageDraw.Draw(img)
    d.rounded_rectangle((5, 5, w - 6, h - 6), radius=radius - 4, outline=rim + (255,), width=8)
    d.rounded_rectangle((22, 22, w - 23, h - 23), radius=radius - 16, outline=rim + (90,), width=3)
    for cx, cy in ((30, 30), (w - 31, 30), (30, h - 31), (w - 31, h - 31)):
        d.regular_polygon((cx, cy, 16), 4, rotation=45, fill=rim + (255,))
    return img


def menu_background():
    """The main menu: a vaulted hall, a lit doorway and the 4 x 4 floor of the game."""
    w, h = 540, 960
    img = vertical((w, h), (34, 24, 52), (8, 6, 14))
    d = ImageDraw.Draw(img)
    for i in range(70):
        s = stable_hash("menustar%d" % i)
        x, y, r = s % w, (s // w) % 420, 1 + (s // 7000) % 2
        d.ellipse((x - r, y - r, x + r, y + r), fill=(220, 210, 255, 90 + (s // 13) % 120))
    # The doorway and its warm light.
    img.alpha_composite(glow((w, h), (270, 560), 230, (255, 170, 80), 120))
    door = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    dd = ImageDraw.Draw(door)
    dd.rectangle((150, 430, 390, 760), fill=(18, 12, 22, 255))
    dd.ellipse((150, 310, 390, 550), fill=(18, 12, 22, 255))
    dd.rectangle((176, 450, 364, 760), fill=(255, 196, 110, 255))
    dd.ellipse((176, 336, 364, 524), fill=(255, 196, 110, 255))
    img.alpha_composite(door)
    img.alpha_composite(glow((w, h), (270, 520), 90, (255, 240, 200), 200))
    # Stone pillars either side.
    for x0 in (40, 420):
        d.rectangle((x0, 300, x0 + 80, 780), fill=(46, 38, 58, 255))
        for y in range(300, 780, 40):
            d.line((x0, y, x0 + 80, y), fill=(30, 24, 38, 255), width=3)
        d.rectangle((x0 - 10, 286, x0 + 90, 306), fill=(70, 58, 84, 255))
        img.alpha_composite(glow((w, h), (x0 + 40, 270), 40, (255, 140, 40), 200))
        d.polygon(((x0 + 30, 280), (x0 + 40, 246), (x0 + 50, 280)), fill=(255, 200, 90, 255))
    # The floor: four rows of four slabs in perspective, lit from the door.
    horizon, bottom = 760, 960
    for row in range(4):
        t0, t1 = row / 4, (row + 1) / 4
        y0 = horizon + (bottom - horizon) * (t0 ** 1.3)
        y1 = horizon + (bottom - horizon) * (t1 ** 1.3)
        for col in range(4):
            def xat(c, t):
                half = 140 + 190 * t
                return 270 - half + 2 * half * c / 4
            pts = ((xat(col, t0) + 3, y0 + 2), (xat(col + 1, t0) - 3, y0 + 2), (xat(col + 1, t1) - 3, y1 - 2), (xat(col, t1) + 3, y1 - 2))
            shade = 60 + row * 10 + (9 if (row + col) % 2 else 0)
            d.polygon(pts, fill=(shade, shade - 8, shade + 10, 255), outline=(120, 100, 80, 255))
    img.alpha_composite(glow((w, h), (270, 800), 160, (255, 170, 80), 60))
    # Vignette.
    vig = Image.new("L", (w, h), 0)
    ImageDraw.Draw(vig).ellipse((-120, -80, w + 120, h + 80), fill=255)
    vig = vig.filter(ImageFilter.GaussianBlur(70))
    dark = Image.new("RGBA", (w, h), (0, 0, 0, 255))
    dark.putalpha(vig.point(lambda a: 255 - a))
    img.alpha_composite(dark)
    return img.resize((1080, 1920), Image.BICUBIC)


def title_logo():
    """The game's name in carved gold with a small grid emblem."""
    w, h = 960, 420
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    font = text_font(210)
    text = "PELTO"
    mask = Image.new("L", (w, h), 0)
    ImageDraw.Draw(mask).text((w // 2, 190), text, font=font, anchor="mm", fill=255)
    shadow = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    shadow.putalpha(mask.filter(ImageFilter.GaussianBlur(12)).point(lambda a: min(255, a * 2)))
    img.alpha_composite(shadow, (0, 10))
    outline = mask.filter(ImageFilter.MaxFilter(15))
    rim = Image.new("RGBA", (w, h), (60, 30, 10, 255))
    rim.putalpha(outline)
    img.alpha_composite(rim)
    gold = vertical((w, h), (255, 236, 150), (200, 110, 30))
    gold.putalpha(mask)
    img.alpha_composite(gold)
    shine = Image.new("RGBA", (w, h), (255, 255, 255, 0))
    band = Image.new("L", (w, h), 0)
    ImageDraw.Draw(band).rectangle((0, 95, w, 150), fill=90)
    shine.putalpha(Image.composite(band, Image.new("L", (w, h), 0), mask))
    img.alpha_composite(shine)
    # Subtitle on a dark ribbon.
    d = ImageDraw.Draw(img)
    d.rounded_rectangle((170, 318, 790, 392), radius=36, fill=(30, 18, 40, 220), outline=(214, 178, 108, 255), width=4)
    d.text((w // 2, 355), "DESCEND  THE  GRID", font=text_font(40), anchor="mm", fill=(250, 230, 190, 255))
    return img


def ribbon(w=760, h=140):
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.polygon(((0, 30), (80, 30), (80, h - 10), (0, h - 10), (36, (h + 20) // 2)), fill=(120, 30, 36, 255))
    d.polygon(((w, 30), (w - 80, 30), (w - 80, h - 10), (w, h - 10), (w - 36, (h + 20) // 2)), fill=(120, 30, 36, 255))
    body = vertical((w - 120, h - 30), (206, 62, 58), (140, 34, 36))
    img.paste(body, (60, 10), rounded_mask((w - 120, h - 30), 18))
    d.rounded_rectangle((60, 10, w - 61, h - 21), radius=18, outline=(250, 214, 140, 255), width=5)
    return img


def round_button(colour_top, colour_bottom, size=150):
    img = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    body = vertical((size, size), colour_top, colour_bottom)
    m = Image.new("L", (size, size), 0)
    ImageDraw.Draw(m).ellipse((4, 4, size - 5, size - 5), fill=255)
    img.paste(body, (0, 0), m)
    ImageDraw.Draw(img).ellipse((4, 4, size - 5, size - 5), outline=(255, 236, 190, 255), width=6)
    return img


def arrow(direction, size=130):
    img = round_button((120, 90, 160), (60, 40, 90), size)
    d = ImageDraw.Draw(img)
    c = size // 2
    pts = ((c - 18, c - 30), (c + 24, c), (c - 18, c + 30)) if direction > 0 else ((c + 18, c - 30), (c - 24, c), (c + 18, c + 30))
    d.polygon(pts, fill=(255, 236, 190, 255))
    return img


def role_frame(size=220, selected=False):
    img = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    if selected:
        img.alpha_composite(glow((size, size), (size // 2, size // 2), size // 2 - 6, (255, 210, 100), 230))
        d.rounded_rectangle((6, 6, size - 7, size - 7), radius=34, outline=(255, 226, 140, 255), width=10)
    else:
        d.rounded_rectangle((6, 6, size - 7, size - 7), radius=34, outline=(200, 170, 110, 255), width=7)
    return img


def inset(w, h, radius=28):
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.rounded_rectangle((0, 0, w - 1, h - 1), radius=radius, fill=(12, 8, 20, 170), outline=(140, 116, 80, 200), width=3)
    return img


def screen_pieces():
    """Pictures of the menu, role selection and settings screens."""
    save(menu_background(), "Image/UI/menu_bg")
    save(title_logo(), "Image/UI/title")
    save(framed_panel(960, 1700), "Image/UI/panel_tall")
    save(framed_panel(900, 1000), "Image/UI/panel_set")
    save(framed_panel(900, 1240), "Image/UI/panel_help")
    save(ribbon(), "Image/UI/ribbon")
    save(round_button((230, 170, 60), (150, 90, 20)), "Image/UI/btn_round")
    save(arrow(-1), "Image/UI/arrow_l")
    save(arrow(1), "Image/UI/arrow_r")
    save(role_frame(), "Image/UI/frame_role")
    save(role_frame(selected=True), "Image/UI/frame_role_sel")
    save(inset(860, 200), "Image/UI/inset_wide")
    save(inset(400, 420), "Image/UI/inset_tall")
    save(inset(700, 90, 20), "Image/UI/inset_field")


def emblem(glyph, colour, size=300):
    """A glyph on a soft halo of `colour`, for the headings of the run's end screens."""
    # The halo's blur must fade out inside the square, or its edge shows.
    img = glow((size, size), (size // 2, size // 2), size * 3 // 10, colour, 220)
    d = ImageDraw.Draw(img)
    d.ellipse((size * 0.16, size * 0.16, size * 0.84, size * 0.84), fill=(20, 14, 30, 210),
              outline=colour + (255,), width=max(4, size // 40))
    img.alpha_composite(shadowed(render_glyph(glyph, int(size * 0.5)), size))
    return img


def end_pieces():
    """Pictures of the rebirth, death and game-end screens."""
    save(framed_panel(900, 1300), "Image/UI/panel_end")
    save(inset(800, 560), "Image/UI/inset_ana")
    save(emblem("💖", (255, 200, 110)), "Image/UI/emblem_reborn")
    save(emblem("💀", (200, 70, 60)), "Image/UI/emblem_dead")
    save(emblem("👑", (255, 214, 90)), "Image/UI/emblem_win")
    save(framed_panel(900, 760), "Image/UI/panel_confirm")


def burst(size=640):
    """Soft gold rays behind a card or treasure just gained."""
    img = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    rays = Image.new("L", (size, size), 0)
    d = ImageDraw.Draw(rays)
    c = size / 2
    for i in range(16):
        a0, a1 = math.radians(i * 22.5 - 5), math.radians(i * 22.5 + 5)
        d.polygon(((c, c), (c + c * math.cos(a0), c + c * math.sin(a0)), (c + c * math.cos(a1), c + c * math.sin(a1))),
                  fill=150)
    fade = Image.new("L", (size, size), 0)
    ImageDraw.Draw(fade).ellipse((size * 0.1, size * 0.1, size * 0.9, size * 0.9), fill=255)
    fade = fade.filter(ImageFilter.GaussianBlur(size // 10))
    gold = Image.new("RGBA", (size, size), (255, 214, 120, 255))
    gold.putalpha(Image.composite(rays, Image.new("L", (size, size), 0), fade).filter(ImageFilter.GaussianBlur(3)))
    img.alpha_composite(gold)
    img.alpha_composite(glow((size, size), (size // 2, size // 2), size // 4, (255, 236, 180), 200))
    return img


def sold_stamp(w=240, h=96):
    """A tilted red SOLD stamp laid over a bought ware."""
    img = Image.new("RGBA", (w + 40, h + 60), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.rounded_rectangle((20, 30, w + 19, h + 29), radius=16, fill=(120, 20, 24, 200), outline=(255, 200, 190, 255), width=6)
    d.text(((w + 40) // 2, (h + 60) // 2), "SOLD", font=text_font(58), anchor="mm", fill=(255, 236, 226, 255))
    return img.rotate(-14, resample=Image.BICUBIC, expand=True)


def pick_mark(size=96):
    """The round check mark on a picked card."""
    img = round_button((90, 190, 100), (30, 110, 40), size)
    d = ImageDraw.Draw(img)
    d.line(((size * 0.27, size * 0.52), (size * 0.44, size * 0.69), (size * 0.74, size * 0.33)),
           fill=(255, 250, 235, 255), width=size // 9, joint="curve")
    return img


def reward_pieces():
    """Pictures of the layer end, the shop and the card screens."""
    save(framed_panel(960, 1100), "Image/UI/panel_mid")
    save(burst(), "Image/UI/burst")
    save(sold_stamp(), "Image/UI/stamp_sold")
    save(pick_mark(), "Image/UI/pick_mark")


def medal(top, bottom, rim, size=200):
    """A round medal on two ribbon tails, for the first three places of the leaderboard."""
    img = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    c = size // 2
    for sx, colour in ((-1, (150, 36, 40)), (1, (40, 70, 150))):
        d.polygon(((c + sx * 10, c), (c + sx * 58, c), (c + sx * 70, size - 4), (c + sx * 40, size - 24),
                   (c + sx * 22, size - 4)), fill=colour + (255,))
    disc = round_button(top, bottom, int(size * 0.78))
    img.alpha_composite(disc, ((size - disc.width) // 2, 4))
    ImageDraw.Draw(img).ellipse((c - 56, 4 + disc.height // 2 - 56, c + 56, 4 + disc.height // 2 + 56),
                                outline=rim + (200,), width=4)
    return img


def spinner(size=128, dots=10):
    """The busy mark: a ring of dots fading round the circle (turned by its transition)."""
    img = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    c, r, dot = size / 2, size * 0.36, size * 0.09
    for i in range(dots):
        a = math.radians(i * 360 / dots - 90)
        x, y = c + r * math.cos(a), c + r * math.sin(a)
        alpha = round(255 * (i + 1) / dots)
        d.ellipse((x - dot, y - dot, x + dot, y + dot), fill=(253, 190, 70, alpha))
    return img


def upgrade_arrow(w=150, h=130):
    """The gold arrow from a card to its upgraded form, with a plus."""
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    pts = ((6, h * 0.34), (w * 0.56, h * 0.34), (w * 0.56, 6), (w - 6, h / 2), (w * 0.56, h - 6),
           (w * 0.56, h * 0.66), (6, h * 0.66))
    d.polygon(pts, fill=(60, 30, 10, 255))
    inner = ((14, h * 0.4), (w * 0.6, h * 0.4), (w * 0.6, 22), (w - 22, h / 2), (w * 0.6, h - 22),
             (w * 0.6, h * 0.6), (14, h * 0.6))
    d.polygon(inner, fill=(253, 190, 70, 255))
    return img


def book_rank_pieces():
    """Pictures of the handbook and the leaderboard screens."""
    save(medal((255, 220, 110), (200, 130, 30), (255, 250, 210)), "Image/UI/medal_1")
    save(medal((230, 232, 240), (140, 146, 160), (255, 255, 255)), "Image/UI/medal_2")
    save(medal((230, 160, 100), (150, 80, 40), (255, 220, 190)), "Image/UI/medal_3")
    save(spinner(), "Image/UI/spinner")
    save(upgrade_arrow(), "Image/UI/arrow_up")
def guide_bubble(w=520, h=200):
    """The first-time hint's bubble: warm parchment with a gold rim."""
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    body = vertical((w, h), (255, 244, 214), (236, 212, 160))
    img.paste(body, (0, 0), rounded_mask((w, h), 36))
    d = ImageDraw.Draw(img)
    d.rounded_rectangle((3, 3, w - 4, h - 4), radius=34, outline=(168, 112, 40, 255), width=7)
    return img


def guide_arrow(w=90, h=110):
    """The hint's pointer, pointing up; the package turns it to each side."""
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.polygon(((w // 2, 2), (w - 3, h - 3), (2, h - 3)), fill=(168, 112, 40, 255))
    d.polygon(((w // 2, 18), (w - 16, h - 10), (15, h - 10)), fill=(255, 236, 190, 255))
    return img


def tip_pieces():
    """Pictures of the tips, the kill-skill and end-round dialogs and the hints."""
    save(framed_panel(900, 760), "Image/UI/panel_tip")
    save(framed_panel(900, 1180), "Image/UI/panel_tip_tall")
    save(framed_panel(900, 1480), "Image/UI/panel_help_tall")
    save(guide_bubble(), "Image/UI/guide_bubble")
    save(guide_arrow(), "Image/UI/guide_arrow")


def main():
    for path in (EMOJI_FONT, TEXT_FONT):
        if not os.path.exists(path):
            sys.exit("missing %s: run tools/art/setup first" % path)
    money()
    ui_pieces()
    screen_pieces()
    end_pieces()
    reward_pieces()
    book_rank_pieces()
    tip_pieces()
    made = table_pictures()
    units = unit_art.main()
    print("drew %d table pictures, %d unit pictures and the fixed set under %s" % (len(made), units, ASSETS))


if __name__ == "__main__":
    main()
