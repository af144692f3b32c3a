#!/usr/bin/python3
"""Writes the eighteen configuration tables under assets/Config/.

The tables are the game's content; this script exists so that rows that must
agree with each other (a monster passive and its three difficulty rows, a card
and its skill, the layer curve) are written from one place. Edit the lists
below and run it again; then run `pelto-headless --check` on the result.

It also gives every text a player reads its Chinese twin ("name_zh", from
zh_texts.py) and writes the packages' Chinese texts (assets/GameUI/texts-zh.json);
a text without one stops it.

Run: tools/content/make_tables.py
     tools/content/make_tables.py --check   (exit 1 naming each shipped file
     that differs from what the script writes; a test runs it)
"""
import glob
import json
import os
import re
import sys

from zh_texts import UI_ZH, ZH

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = os.path.join(ROOT, "assets", "Config")
UI_DIR = os.path.join(ROOT, "assets", "GameUI")

# Tick types (the battle's trigger numbers).
T_USE, T_ROUNDSTART, T_HIT, T_ATTACK, T_NEXTLAYER = 0, 1, 2, 3, 4
T_DEAD, T_KILL, T_GETTREASURE, T_ROUNDEND, T_MONSHOW = 6, 7, 9, 11, 12
T_USECARD, T_OPENGRID, T_USEKILL, T_USEELE = 13, 14, 15, 16

# Attribute keys.
A_HPMAX, A_HP, A_ATK, A_DEF, A_MISS, A_MPCUT = 1, 2, 3, 4, 6, 8
A_TOXIN, A_HITBACK, A_BLOOD, A_GOLD, A_SHOP = 105, 108, 109, 201, 202
A_KILLNUM, A_KILLTIMES = 301, 302

# Sound ids.
S = dict(menu=1, battle=2, click=3, coin=4, spring=5, page=6, door=7, heal=8,
         defend=9, mondie=10, rolehit=11, killskill=12, shop=13, equip=14,
         dice=15, soul=16, claw=17, bite=18, cardplay=19, treasure=20,
         gridopen=21, slam=22, hiss=23, splash=24, roar=25, crackle=26,
         flesh=27, shell=28, stone=29, thunder=30, wind=31, quake=32,
         heavy=33, rolehit2=34)

skills = []


def skill(sid, name, tempid, parm, desc, tick=0, contick=0, lvparm=None,
          grouptype=0, level=0, icon=None):
    skills.append(dict(id=sid, name=name, desc=desc, icon=icon or "skill_%d" % sid,
                       tempid=tempid, parm=parm, lvparm=lvparm or [],
                       tickBy=tick, contick=contick, grouptype=grouptype,
                       usetype=0, level=level))
    return sid


# ---------------------------------------------------------------- cards
# (id, name, type, act, lvact, level, num, price, funtype, usedtype,
#  tempid, parm, lvparm, desc)
ATK, SKL, SPC = 1, 2, 3
CARDS = [
    # attack cards
    (1101, "Strike", ATK, 1, 1, 1, 2, 30, 1, 0, 106, [5], [7], "Deal $atk0 damage."),
    (1102, "Hex Bolt", SKL, 1, 1, 1, 2, 32, 1, 0, 107, [5], [7],
     "Deal $atk0 magic damage that ignores armour."),
    (1103, "Venom Dart", ATK, 1, 1, 1, 2, 34, 1, 0, 108, [2, 3], [3, 4],
     "Deal $atk0 damage and poison the target for $1."),
    (1104, "Lacerate", ATK, 1, 0, 1, 2, 30, 1, 0, 109, [3], [4], "Inflict $0 bleed."),
    (1105, "Shield Bash", ATK, 1, 0, 2, 2, 50, 1, 0, 110, [], [],
     "Deal damage equal to your armour, plus your attack."),
    (1106, "Reckless Swing", ATK, 1, 1, 1, 2, 32, 1, 0, 112, [3, 10], [2, 13],
     "Lose $0 HP, then deal $atk1 damage."),
    (1107, "Turn the Shell", ATK, 1, 0, 2, 2, 48, 1, 0, 113, [], [],
     "Deal damage equal to the target's own armour, plus your attack."),
    (1108, "Sweep", ATK, 2, 2, 2, 2, 55, 0, 0, 115, [3], [5],
     "Deal $atk0 damage to every revealed monster."),
    (1109, "Scatter Shot", ATK, 1, 1, 1, 2, 36, 0, 0, 116, [2, 4], [3, 4],
     "Deal $atk1 damage to up to $0 random revealed monsters."),
    (1110, "Guarded Strike", ATK, 1, 1, 1, 2, 34, 1, 0, 117, [4, 3], [5, 4],
     "Deal $atk0 damage and gain $1 armour."),
    (1111, "Cave-in", ATK, 2, 2, 2, 2, 58, 2, 0, 119, [4], [6],
     "Deal $atk0 damage on the chosen cell and the four around it, hidden monsters too."),
    (1112, "Pry", ATK, 1, 1, 2, 2, 46, 1, 0, 130, [4], [6],
     "Deal damage equal to the target's armour, at least $0, plus your attack."),
    (1113, "Quick Cut", ATK, 1, 1, 1, 2, 36, 1, 0, 132, [3, 1], [4, 1],
     "Deal $atk0 damage. Draw $1 card."),
    (1114, "Geyser", ATK, 2, 1, 2, 2, 52, 1, 0, 133, [5, 3], [6, 4],
     "Deal $atk0 damage, and $atk1 to every monster above the target in its column."),
    (1115, "Leech", ATK, 1, 1, 2, 2, 50, 1, 0, 134, [4, 2], [5, 3],
     "Deal $atk0 damage and heal $1 HP."),
    (1116, "All In", SPC, 2, 1, 3, 1, 85, 1, 0, 135, [2], [3],
     "Discard your hand. Deal $atk0 damage once, and once more for every card discarded."),
    (1117, "Cleave", ATK, 2, 1, 2, 2, 54, 1, 0, 136, [5, 2], [6, 3],
     "Deal $atk0 damage, and $atk1 to every other monster in the target's row."),
    (1118, "Trophy Strike", ATK, 1, 1, 2, 2, 52, 1, 0, 137, [5, 1, 3], [6, 1, 4],
     "Deal $atk0 damage. If it kills, raise your max HP by $2."),
    (1119, "Flurry", ATK, 2, 1, 2, 2, 56, 1, 0, 138, [3, 2], [3, 3],
     "Strike $0 times for $atk1 damage each."),
    (1120, "Soul Rend", ATK, 1, 1, 1, 2, 36, 1, 0, 139, [4, 3], [5, 4],
     "Deal $atk0 damage and gain $1 soul."),
    (1121, "Momentum", ATK, 1, 1, 2, 2, 48, 1, 0, 140, [3, 2], [4, 2],
     "Deal $atk0 damage, plus $1 for every attack card left in your hand."),
    (1122, "Feast", ATK, 1, 1, 2, 2, 50, 1, 0, 141, [5, 4], [6, 6],
     "Deal $atk0 damage. If it kills, heal $1 HP."),
    (1123, "Berserk", ATK, 1, 1, 3, 1, 80, 1, 0, 142, [9], [12],
     "Discard every card in your hand that is not an attack, then deal $atk0 damage."),
    (1124, "Serrated Edge", ATK, 1, 1, 1, 2, 34, 1, 0, 143, [4, 2], [5, 3],
     "Deal $atk0 damage. If the target survives, inflict $1 bleed."),
    (1125, "Giant Slayer", ATK, 2, 1, 2, 2, 55, 1, 0, 176, [3, 4, 8], [4, 5, 10],
     "Deal $atk0 damage, $1 more against a hard monster and $2 more against a boss."),
    (1126, "Surrounded", ATK, 1, 1, 2, 2, 48, 1, 0, 177, [2, 2], [3, 2],
     "Deal $atk0 damage, plus $1 for every revealed monster."),
    (1127, "Avalanche", ATK, 2, 2, 3, 1, 88, 0, 0, 178, [2, 2, 2], [3, 2, 2],
     "Deal $atk0 damage to every revealed monster, plus $2 for every $1 of them."),
    (1128, "Interrupt", ATK, 1, 0, 2, 2, 46, 1, 0, 179, [], [],
     "Deal damage equal to the target's action counter, plus your attack."),
    (1129, "Open Wound", ATK, 1, 1, 3, 1, 82, 1, 0, 182, [3, 2, 3], [4, 3, 3],
     "Against a bleeding monster deal $atk0 plus $1 per bleed; otherwise deal $atk0 and inflict $2 bleed."),
    (1130, "Burst Boil", SKL, 1, 1, 2, 2, 52, 1, 0, 183, [2], [3],
     "Consume the target's poison: deal $0 damage per point of poison, plus your attack."),
    (1131, "Wild Swing", ATK, 1, 1, 1, 2, 32, 1, 0, 184, [1, 9], [3, 10],
     "Deal $0 to $1 damage, plus your attack."),
    (1132, "Desperation", ATK, 1, 1, 2, 2, 50, 1, 0, 185, [3, 10, 2], [4, 10, 3],
     "Deal $atk0 damage, plus $2 for every $1 HP you are missing."),
    (1133, "Execute", ATK, 2, 1, 3, 1, 84, 1, 0, 186, [3, 12, 20], [4, 15, 24],
     "Deal $atk0 damage; against a monster with $1 HP or less deal $atk2 instead."),
    (1134, "Patient Blade", ATK, 1, 1, 2, 2, 46, 1, 0, 188, [2, 1], [3, 2],
     "Deal $atk0 damage, plus $1 for every round of this battle."),
    (1135, "Chain Kill", ATK, 1, 1, 2, 2, 50, 1, 0, 189, [4, 2], [5, 2],
     "Deal $atk0 damage. If it kills, draw $1 cards."),
    (1136, "Feint", ATK, 0, 0, 1, 2, 28, 0, 0, 121, [], [],
     "Does nothing, but counts as an attack card played."),
    (1137, "Rend", ATK, 1, 1, 2, 2, 48, 1, 0, 157, [4], [6],
     "Inflict $0 bleed, lengthened by your bleed bonus."),
    (1138, "Cull the Weak", ATK, 1, 1, 2, 2, 50, 0, 0, 126, [-8], [-11],
     "The revealed monster with the lowest HP has its HP changed by $0."),
    # skill cards
    (1140, "Poultice", SKL, 1, 1, 1, 2, 30, 0, 0, 101, [6], [9], "Heal $0 HP."),
    (1141, "Battle Hymn", SKL, 1, 1, 1, 2, 34, 0, 0, 102, [2, A_ATK, 2], [3, A_ATK, 2],
     "Gain $2 attack for $0 rounds."),
    (1142, "Whetstone", SPC, 1, 0, 3, 1, 95, 0, 1, 104, [A_ATK, 1], [A_ATK, 2],
     "Permanently gain $1 attack for this run."),
    (1143, "Deep Roots", SKL, 1, 0, 2, 1, 60, 0, 1, 103, [A_HPMAX, 5], [A_HPMAX, 8],
     "Raise your max HP by $1 for this run."),
    (1144, "War Paint", SPC, 1, 0, 2, 2, 58, 0, 1, 111, [99, A_ATK, 2], [99, A_ATK, 3],
     "Gain $2 attack for the rest of the layer."),
    (1145, "Rally", SKL, 1, 1, 1, 2, 34, 0, 0, 118, [1, 2], [1, 3],
     "Heal $1 HP for every revealed monster."),
    (1146, "Enfeeble", SKL, 1, 1, 2, 2, 50, 0, 0, 125, [2, A_ATK, -2], [2, A_ATK, -3],
     "For $0 rounds, every revealed monster's attack changes by $2."),
    (1147, "Searing Wind", SKL, 2, 1, 2, 2, 55, 0, 0, 127, [2, -3], [2, -4],
     "Every revealed monster takes true damage: $1 HP, deepened by your attack."),
    (1148, "Brace", SKL, 1, 1, 1, 3, 30, 0, 0, 144, [4, 1], [6, 1],
     "Gain $0 armour. Draw $1 card."),
    (1149, "Hunker Down", SKL, 1, 1, 1, 2, 30, 0, 0, 145, [8, 1], [11, 1],
     "Gain $0 armour, then discard $1 random card."),
    (1150, "Runic Ward", SKL, 1, 1, 2, 2, 48, 0, 0, 146, [3, 2], [4, 3],
     "Gain $0 armour, plus $1 for every skill card left in your hand."),
    (1151, "Fortify", SKL, 1, 0, 2, 2, 50, 0, 0, 147, [], [], "Double your armour."),
    (1152, "Mirror Shard", SPC, 1, 1, 3, 1, 80, 0, 1, 148, [1], [2],
     "Copy up to $0 card(s) of your hand; copies vanish when they leave it."),
    (1153, "Blood Ward", SKL, 1, 1, 1, 2, 32, 0, 0, 149, [3, 9], [3, 12],
     "Lose $0 HP, gain $1 armour."),
    (1154, "Rethink", SKL, 0, 0, 1, 2, 32, 0, 0, 150, [2], [3],
     "Swap up to $0 cards of your hand for new draws."),
    (1155, "Stall", SKL, 1, 0, 2, 2, 50, 0, 0, 152, [2], [2],
     "Every revealed monster's action counter drops by $0."),
    (1156, "Trip", SKL, 1, 1, 1, 2, 34, 1, 0, 153, [3], [4],
     "The target's action counter drops by $0."),
    (1157, "Meditate", SKL, 1, 1, 1, 2, 30, 0, 0, 154, [4], [6], "Gain $0 soul."),
    (1158, "Blood Offering", SKL, 0, 0, 2, 2, 46, 0, 0, 155, [4, 10], [3, 12],
     "Lose $0 HP, gain $1 soul."),
    (1159, "Forage", SKL, 1, 0, 1, 2, 34, 0, 0, 156, [2], [2], "Draw $0 cards."),
    (1160, "Disarm", SKL, 1, 1, 2, 2, 50, 1, 0, 180, [2], [3], "The target loses $0 attack."),
    (1161, "Hobble", SKL, 1, 1, 2, 2, 48, 1, 0, 181, [2], [3],
     "The target's action maximum rises by $0."),
    (1162, "Recollect", SPC, 1, 0, 2, 2, 55, 0, 0, 187, [1], [2],
     "Return up to $0 card(s) from your discard pile to your hand."),
    (1163, "Miasma", SKL, 1, 1, 2, 2, 55, 0, 0, 174, [2], [3],
     "Poison every revealed monster for $0."),
    (1164, "Quickening", SPC, 1, 1, 3, 1, 90, 0, 1, 165, [3, A_MPCUT, -1], [4, A_MPCUT, -1],
     "For $0 rounds your cards cost 1 less to play."),
    (1165, "Catch Breath", SKL, 0, 0, 1, 2, 26, 0, 1, 120, [], [],
     "Does nothing, but counts as a card played."),
    (1166, "Ponder", SPC, 0, 0, 1, 2, 28, 0, 0, 122, [], [],
     "Does nothing, but counts as a special card played."),
    (1167, "Read Intent", SKL, 0, 0, 1, 2, 28, 1, 0, 123, [], [],
     "Study a revealed monster; counts as a skill card played."),
    # the fallback offer: never drawn by level, handed out when no card qualifies
    (1200, "Makeshift Blade", ATK, 1, 1, 0, 0, 30, 1, 0, 106, [6], [8],
     "Deal $atk0 damage."),
]

cards = []
for (cid, name, ctype, act, lvact, level, num, price, funtype, usedtype,
     tempid, parm, lvparm, desc) in CARDS:
    sid = cid + 3000  # card skills are 4101...
    skill(sid, name, tempid, parm, desc, lvparm=lvparm, icon="card_%d" % cid)
    cards.append(dict(id=cid, name=name, image="card_%d" % cid, skillid=sid, num=num,
                      act=act, lvact=lvact, type=ctype, price=price, layer=1,
                      level=level, funtype=funtype, usedtype=usedtype))

# ---------------------------------------------------------------- treasures
# (id, name, image, layer, source, price, tempid, parm, tick, contick, desc)
TREASURES = [
    # starting treasures of the four roles (never drawn)
    (6001, "Warden's Oath Stone", "oath_stone", 0, 2, 0, 159, [1, A_DEF, 1], T_ROUNDSTART, 0,
     "At the start of every round, gain $2 armour."),
    (6002, "Hexer's Bone Charm", "bone_charm", 0, 2, 0, 163, [2, SKL, 3], T_USECARD, 0,
     "Every $0nd skill card you play grants $2 soul."),
    (6003, "Reaver's Hook", "blood_hook", 0, 2, 0, 162, [4, A_BLOOD, 1], T_KILL, 0,
     "Every $0th kill makes your bleeds last $2 longer for the rest of the run."),
    (6004, "Wayfarer's Lamp", "lamp", 0, 2, 0, 167, [3, 2], T_OPENGRID, 0,
     "Every $0rd cell you open grants $1 soul."),
    # drawn treasures, by the first layer that offers them
    (6011, "Heart of Oak", "heart_oak", 1, 1, 60, 103, [A_HPMAX, 10], T_GETTREASURE, 0,
     "Raise your max HP by $1."),
    (6012, "Copper Tooth", "coin_tooth", 1, 1, 55, 105, [2], T_KILL, 0,
     "Gain $0 gold for every monster killed."),
    (6013, "Hourglass of Sand", "hourglass", 1, 1, 60, 159, [3, A_DEF, 4], T_ROUNDSTART, 0,
     "Every $0rd round start, gain $2 armour."),
    (6014, "Sap Flask", "sap_potion", 1, 1, 55, 160, [4, -1, 3], T_USECARD, 0,
     "Every $0th card you play heals $2 HP."),
    (6015, "Hornet Nest", "wasp_nest", 3, 1, 70, 161, [3, ATK, 2, 3], T_USECARD, 0,
     "Every $0rd attack card sends hornets at up to $2 random revealed monsters for $atk3 damage."),
    (6016, "Trophy Belt", "trophy_belt", 8, 1, 110, 162, [3, A_ATK, 1], T_KILL, 0,
     "Every $0rd kill permanently grants $2 attack."),
    (6017, "Spirit Bell", "spirit_bell", 1, 1, 55, 163, [2, SKL, 2], T_USECARD, 0,
     "Every $0nd skill card you play grants $2 soul."),
    (6018, "Sleep Moss", "sleep_moss", 5, 1, 80, 164, [5, -1, 2], T_USECARD, 0,
     "Every $0th card you play lowers every revealed monster's action counter by $2."),
    (6019, "Extra Satchel", "satchel_box", 10, 1, 130, 166, [1], T_GETTREASURE, 0,
     "Draw $0 more card at the start of every round."),
    (6020, "Cell Lantern", "cell_lamp", 1, 1, 50, 167, [2, 1], T_OPENGRID, 0,
     "Every $0nd cell you open grants $1 soul."),
    (6021, "Spring Diviner", "water_rod", 1, 1, 50, 168, [1, 4], T_USEELE, 0,
     "Using a spring heals $1 more HP."),
    (6022, "Picker's Glove", "glove", 4, 1, 65, 168, [-1, 1], T_USEELE, 0,
     "Using up any element heals $1 HP."),
    (6023, "Lodestone", "lodestone_rock", 6, 1, 75, 169, [4, 0, 2, A_ATK, 2], T_OPENGRID, 0,
     "Opening a cell of the left column grants $4 attack for $2 rounds."),
    (6024, "Moon Calendar", "moon_calendar", 2, 1, 60, 170, [2, 0, 10], T_NEXTLAYER, 0,
     "Entering an even layer grants $2 soul."),
    (6025, "Narrow Vessel", "narrow_orb", 5, 1, 70, 171, [10], T_GETTREASURE, 0,
     "Your soul gauge is $0 smaller, so your kill skill comes sooner."),
    (6026, "Deep Pockets", "deep_pocket_box", 12, 1, 150, 172, [], T_GETTREASURE, 0,
     "Your hand is no longer discarded at the end of a round."),
    (6027, "Wrath of the Wounded", "rage_mask", 7, 1, 90, 173, [20, 1], T_ROUNDSTART, 0,
     "At every round start, gain $1 attack for the round for every $0% of HP you are missing."),
    (6028, "Stinging Pollen", "poison_flower", 4, 1, 70, 174, [3], T_USEKILL, 0,
     "Striking with your kill skill poisons every revealed monster for $0."),
    (6029, "Merchant's Token", "merchant_coin", 1, 1, 45, 175, [15], T_GETTREASURE, 0,
     "Shops turn up sooner: the shop chance grows by $0% more each layer."),
    (6030, "Thorn Circle", "thorn_ring", 9, 1, 100, 190, [1], T_ROUNDEND, 0,
     "At every round end, every revealed monster takes $0 damage."),
    (6031, "Soul Well", "soul_well", 14, 1, 150, 191, [20, 2], T_GETTREASURE, 0,
     "Your soul gauge grows by $0, and every card played grants $1 soul."),
    (6032, "Ember Heart", "ember_heart", 10, 1, 160, 158, [50], T_DEAD, 1,
     "Once, when you die, rise again with $0% of your max HP. Then it crumbles."),
    (6033, "Healer's Knot", "heal_knot", 1, 1, 50, 101, [8], T_NEXTLAYER, 0,
     "Heal $0 HP whenever you enter a layer."),
    (6034, "Eel Skin", "eel_fish_skin", 6, 1, 80, 102, [1, A_MISS, 10], T_ATTACK, 0,
     "After a monster attacks, gain $2% evasion until the round ends."),
    (6035, "Grudge Stone", "grudge_stone", 11, 1, 110, 111, [2, A_ATK, 1], T_HIT, 1,
     "Every time you are hit, gain $2 attack for your next turn."),
    (6036, "Quiet Step", "quiet_boot", 8, 1, 95, 104, [A_MISS, 10], T_GETTREASURE, 0,
     "Gain $1% evasion."),
    (6037, "Venom Gland", "venom_gland", 3, 1, 65, 103, [A_TOXIN, 1], T_GETTREASURE, 0,
     "Your poisons last $1 longer."),
    (6038, "Thorned Mail", "thorn_armour", 5, 1, 90, 103, [A_HITBACK, 2], T_GETTREASURE, 0,
     "When a monster strikes you, hit it back for $1 plus your attack."),
    (6039, "Gilded Compass", "gold_compass", 2, 1, 55, 103, [A_GOLD, 5], T_GETTREASURE, 0,
     "Gain $1 more gold for every layer won."),
    (6040, "Haggler's Ring", "haggle_ring", 3, 1, 60, 103, [A_SHOP, 15], T_GETTREASURE, 0,
     "Shop prices are $1% lower."),
    (6041, "Soul Amplifier", "amp_orb", 6, 1, 85, 103, [A_KILLNUM, 2], T_GETTREASURE, 0,
     "Your kill skills heal, draw and empower for $1 more."),
    (6042, "Long Fuse", "fuse_candle", 6, 1, 80, 103, [A_KILLTIMES, 2], T_GETTREASURE, 0,
     "Buffs from your kill skills last $1 cards longer."),
    (6043, "Ring of Haste", "haste_ring", 15, 1, 180, 104, [A_MPCUT, 1], T_GETTREASURE, 0,
     "Every card costs $1 less to play."),
    (6044, "Mossy Idol", "moss_statue", 5, 1, 70, 101, [2], T_KILL, 0,
     "Heal $0 HP for every monster killed."),
    (6045, "Magpie Feather", "magpie_feather", 2, 1, 50, 105, [1], T_USEELE, 0,
     "Gain $0 gold whenever you use up an element."),
    (6046, "Soul Jar", "soul_jar", 4, 1, 65, 167, [2, 5], T_KILL, 0,
     "Every $0nd kill grants $1 soul."),
    (6047, "Trapper's Wire", "trap_wire", 9, 1, 95, 106, [2], T_OPENGRID, 0,
     "Whenever a cell opens, whatever monster stands on it takes $atk0 damage."),
    (6048, "Hunting Horn", "hunting_horn", 12, 1, 100, 157, [2], T_OPENGRID, 0,
     "Whenever a cell opens, the monster on it starts to bleed for $0."),
]

treasures = []
for (tid, name, image, layer, source, price, tempid, parm, tick, contick,
     desc) in TREASURES:
    sid = tid  # treasure skills share the treasure's id
    skill(sid, name, tempid, parm, desc, tick=tick, contick=contick, icon=image)
    treasures.append(dict(id=tid, name=name, image=image, skillid=sid, price=price,
                          layer=layer, source=source, level=1 if layer < 10 else 2,
                          openinit=1 if source == 2 else 0))

# ---------------------------------------------------------------- monster skills
# Attack skills (run by the monster's attack, never ticked).
skill(3001, "Strike", 9999, [], "A plain blow for its attack.")
skill(3002, "Draining Bite", 9995, [30], "Its blows heal it by $0% of its attack.")
skill(3003, "Crushing Weight", 9997, [], "Its armour is added to its blows.")
skill(3004, "Momentum", 9996, [50], "Its blows deepen by $0% of its action counter.")
skill(3005, "Piercing Claw", 9998, [2], "Damage that gets past your armour is multiplied by $0.")
skill(3006, "Rending Maw", 9998, [3], "Damage that gets past your armour is multiplied by $0.")
skill(3007, "Savage Lunge", 9996, [100], "Its blows deepen by $0% of its action counter.")


def passive(base, name, tempid, parms, desc, tick, contick=0):
    """A monster passive: one row per difficulty (base + difficulty)."""
    for d, parm in enumerate(parms):
        skill(base + d, name, tempid, parm, desc, tick=tick, contick=contick,
              icon="passive_%d" % base)
    return base


P_REGROW = passive(2010, "Regrowth", 501, [[1], [2], [3]],
                   "Heals $0 HP at the start of every round.", T_ROUNDSTART)
P_BRISTLE = passive(2020, "Bristle", 1013, [[1, 4], [1, 3], [1, 3]],
                    "Every hit it takes lowers its action maximum by $0, down to $1.", T_HIT, 1)
P_AMBUSH = passive(2030, "Ambush", 1011, [[1], [2], [3]],
                   "When revealed, its action counter jumps by $0.", T_MONSHOW, 1)
P_VENGEFUL = passive(2040, "Vengeful", 503, [[1], [1], [2]],
                     "Gains $0 attack whenever a monster dies.", T_KILL)
P_SOULSAP = passive(2050, "Soul Sap", 1004, [[3], [4], [5]],
                    "Drains $0 of your soul every time it attacks.", T_ATTACK, 1)
P_BARKSKIN = passive(2060, "Barkskin", 1010, [[2, ATK, A_DEF, 2], [2, ATK, A_DEF, 3], [2, ATK, A_DEF, 4]],
                     "Every $0 attack cards you play, it gains $3 armour.", T_USECARD)
P_BROOD = passive(2070, "Call the Brood", 1012, [[1], [2], [2]],
                  "At every round start it calls minions until $0 normal monsters stand revealed.",
                  T_ROUNDSTART)
P_LASTBREATH = passive(2080, "Last Breath", 1006, [[10, 5], [15, 5], [20, 8]],
                       "Once, when it dies, it rises with $0 HP plus $1 for every other monster, "
                       "and every hidden monster wakes.", T_DEAD, 1)
P_DUSTWINGS = passive(2090, "Dust of Wings", 1002, [[1], [1], [2]],
                      "When revealed, every monster's action maximum drops by $0.", T_MONSHOW, 1)
P_TIDALSHELL = passive(2110, "Tidal Shell", 1015, [[0, 0], [1, 0], [2, 1]],
                       "At every round end it swaps attack and armour (armour $0 more, attack $1 more).",
                       T_ROUNDEND)
P_RESTLESS = passive(2120, "Restless", 1009, [[3, -1, 1], [3, -1, 1], [2, -1, 1]],
                     "Every $0 cards you play, its action counter rises by $2.", T_USECARD)
P_THROES = passive(2130, "Death Throes", 1005, [[4], [6], [8]],
                   "When it dies it lashes out at you for $0 damage.", T_DEAD, 1)
P_BOND = passive(2140, "Bond of Pain", 1014, [[3, 1, 1, 3], [3, 1, 1, 3], [2, 1, 1, 2]],
                 "When another monster dies it takes $0 damage and loses $1 attack, "
                 "but its action maximum drops by $2 (to no less than $3).", T_KILL)
P_FURY = passive(2170, "Rising Fury", 503, [[1], [1], [2]],
                 "Gains $0 attack at the start of every round.", T_ROUNDSTART)
P_VIGIL = passive(2180, "Abbot's Vigil", 1006, [[30, 10], [40, 10], [50, 15]],
                  "Once, when it dies, it rises with $0 HP plus $1 for every other monster, "
                  "and every hidden monster wakes.", T_DEAD, 1)
P_TIDE = passive(2190, "Tide Blessing", 1001, [[1, 3], [1, 4], [1, 5]],
                 "At every round start it heals every revealed monster by $1.", T_ROUNDSTART)
P_FLUTTER = passive(2200, "Flutter", 1003, [[1], [1], [2]],
                    "When revealed, its action maximum drops by $0.", T_MONSHOW, 1)
P_HEAT = passive(2210, "Quickening Heat", 502, [[1], [1], [1]],
                 "At every round end its action maximum drops by $0.", T_ROUNDEND)
P_CHANT = passive(2220, "War Chant", 1000, [[1, A_ATK, 1], [1, A_ATK, 1], [1, A_ATK, 2]],
                  "When revealed, every revealed monster gains $2 attack.", T_MONSHOW, 1)
P_SMOULDER = passive(2230, "Smoulder", 501, [[3], [4], [5]],
                     "Heals $0 HP at the start of every round.", T_ROUNDSTART)
P_TEMPERED = passive(2240, "Tempered", 1010, [[2, ATK, A_ATK, 1], [2, ATK, A_ATK, 1], [1, ATK, A_ATK, 1]],
                     "Every $0 attack cards you play, it gains $3 attack.", T_USECARD)
P_CORE = passive(2260, "Molten Core", 1015, [[2, 0], [3, 0], [4, 1]],
                 "At every round end it swaps attack and armour (armour $0 more, attack $1 more).",
                 T_ROUNDEND)
P_HORDE = passive(2270, "Summon the Horde", 1012, [[2], [2], [3]],
                  "At every round start it calls minions until $0 normal monsters stand revealed.",
                  T_ROUNDSTART)
P_CINDER = passive(2290, "Cinder Rebirth", 1006, [[60, 20], [80, 20], [100, 25]],
                   "Once, when it dies, it rises with $0 HP plus $1 for every other monster, "
                   "and every hidden monster wakes.", T_DEAD, 1)

# Map skills: on difficulty 2 every normal monster of a layer carries one, drawn
# from the skills of the layer's band of ten.
skill(7011, "Rootbound", 501, [1], "Normal monsters heal $0 HP at every round start.",
      tick=T_ROUNDSTART, grouptype=5, level=1, icon="map_roots")
skill(7012, "Ambushers", 1011, [2], "Normal monsters' action counters jump by $0 when revealed.",
      tick=T_MONSHOW, contick=1, grouptype=5, level=1, icon="map_ambush")
skill(7021, "Cold Currents", 1003, [1], "Normal monsters' action maximum drops by $0 when revealed.",
      tick=T_MONSHOW, contick=1, grouptype=5, level=2, icon="map_cold")
skill(7022, "Undertow", 1004, [2], "Normal monsters drain $0 soul whenever they attack.",
      tick=T_ATTACK, contick=1, grouptype=5, level=2, icon="map_wave")
skill(7031, "Ember Rage", 503, [1], "Normal monsters gain $0 attack at every round start.",
      tick=T_ROUNDSTART, grouptype=5, level=3, icon="map_ember")
skill(7032, "Burning Spite", 1005, [5], "Normal monsters lash out for $0 damage when they die.",
      tick=T_DEAD, contick=1, grouptype=5, level=3, icon="map_fire")

# ---------------------------------------------------------------- monsters
# (id, name, image, hp, atk, speed, atkskill, skills, level, atkmusic, hitmusic, layer)
MONSTERS = [
    # band 1: the Rootlands
    (101, "Burrow Rat", "burrow_rat", 8, 2, 4, 3001, [], 1, S["bite"], S["flesh"], [1, 6]),
    (102, "Mossback Toad", "moss_toad", 12, 2, 5, 3001, [P_REGROW], 1, S["slam"], S["flesh"], [1, 8]),
    (103, "Thornling", "thorn_plant", 9, 3, 5, 3001, [P_BRISTLE], 1, S["claw"], S["flesh"], [2, 10]),
    (104, "Root Grub", "root_worm", 14, 2, 6, 3002, [], 1, S["bite"], S["flesh"], [3, 10]),
    (105, "Cave Bat", "cave_bat", 7, 3, 3, 3001, [P_AMBUSH], 1, S["bite"], S["flesh"], [4, 10]),
    (106, "Peat Crawler", "peat_beetle", 16, 3, 6, 3003, [], 1, S["slam"], S["shell"], [5, 10]),
    (151, "Bramble Boar", "bramble_boar", 24, 4, 5, 3004, [P_VENGEFUL], 2, S["roar"], S["flesh"], [3, 10]),
    (152, "Hollow Owl", "hollow_owl", 18, 4, 4, 3001, [P_SOULSAP], 2, S["claw"], S["flesh"], [4, 10]),
    (153, "Stump Golem", "stump_golem", 30, 3, 7, 3003, [P_BARKSKIN], 2, S["slam"], S["stone"], [6, 10]),
    (191, "The Rotwood Elder", "rotwood_tree", 40, 4, 6, 3002, [P_BROOD, P_LASTBREATH], 3,
     S["heavy"], S["stone"], [10, 10]),
    (192, "Mother of Moths", "mother_moth", 34, 4, 5, 3005, [P_DUSTWINGS], 3,
     S["wind"], S["flesh"], [10, 10]),
    # band 2: the Drowned Halls
    (201, "Silt Eel", "silt_eel_fish", 20, 4, 4, 3002, [], 1, S["bite"], S["splash"], [11, 17]),
    (202, "Drowned Sentry", "drowned_skeleton", 26, 5, 6, 3003, [P_TIDALSHELL], 1,
     S["slam"], S["shell"], [11, 20]),
    (203, "Frost Wisp", "frost_spirit", 16, 5, 4, 3001, [P_RESTLESS], 1, S["wind"], S["splash"], [11, 20]),
    (204, "Brine Crab", "brine_crab", 24, 4, 5, 3005, [], 1, S["claw"], S["shell"], [12, 20]),
    (205, "Lantern Fish", "lantern_fish", 18, 5, 5, 3004, [P_THROES], 1, S["bite"], S["splash"], [13, 20]),
    (206, "Weed Strangler", "weed_vine", 22, 4, 5, 3001, [P_BOND], 1, S["hiss"], S["flesh"], [14, 20]),
    (251, "Hall Warden", "hall_knight", 45, 6, 6, 3005, [P_BRISTLE], 2, S["heavy"], S["shell"], [11, 20]),
    (252, "Pale Siren", "pale_siren_ghost", 36, 6, 5, 3002, [P_SOULSAP], 2, S["hiss"], S["splash"], [14, 20]),
    (253, "Ice Mauler", "ice_troll", 50, 7, 7, 3006, [P_FURY], 2, S["roar"], S["stone"], [15, 20]),
    (291, "The Drowned Abbot", "abbot_priest", 130, 8, 6, 3002, [P_VIGIL, P_BROOD], 3,
     S["thunder"], S["flesh"], [20, 20]),
    (292, "Gullet Leviathan", "leviathan_kraken", 150, 9, 7, 3006, [P_TIDE], 3,
     S["roar"], S["splash"], [20, 20]),
    # band 3: the Ember Deep
    (301, "Cinder Imp", "cinder_imp", 28, 7, 4, 3001, [P_AMBUSH], 1, S["crackle"], S["flesh"], [21, 27]),
    (302, "Slag Hound", "slag_hound", 34, 8, 5, 3004, [], 1, S["bite"], S["flesh"], [21, 30]),
    (303, "Ash Moth", "ash_moth", 24, 8, 4, 3002, [P_FLUTTER], 1, S["wind"], S["flesh"], [22, 30]),
    (304, "Magma Tortoise", "magma_shell", 40, 6, 7, 3003, [P_HEAT], 1, S["slam"], S["shell"], [23, 30]),
    (305, "Brand Cultist", "brand_witch", 30, 8, 5, 3001, [P_CHANT], 1, S["crackle"], S["flesh"], [24, 30]),
    (306, "Smoke Wraith", "smoke_wraith", 26, 9, 5, 3005, [P_SMOULDER], 1, S["wind"], S["flesh"], [25, 30]),
    (351, "Furnace Knight", "furnace_knight", 70, 10, 6, 3005, [P_TEMPERED], 2,
     S["heavy"], S["shell"], [21, 30]),
    (352, "Ember Drake", "ember_drake", 60, 11, 5, 3007, [P_RESTLESS], 2, S["roar"], S["flesh"], [24, 30]),
    (353, "Coal Titan", "coal_golem", 85, 9, 7, 3003, [P_CORE], 2, S["quake"], S["stone"], [25, 30]),
    (391, "The Ember Tyrant", "ember_tyrant_demon", 220, 12, 6, 3006, [P_HORDE, P_DUSTWINGS], 3,
     S["thunder"], S["flesh"], [30, 30]),
    (392, "Mother of Cinders", "cinder_dragon", 200, 12, 6, 3002, [P_CINDER], 3,
     S["roar"], S["flesh"], [30, 30]),
]
monsters = [dict(id=i, name=n, image=img, hp=hp, atk=atk, speed=sp, atkskill=ak, skill=sk,
                 level=lv, atkmusic=am, hitmusic=hm, layer=ly)
            for (i, n, img, hp, atk, sp, ak, sk, lv, am, hm, ly) in MONSTERS]

# ---------------------------------------------------------------- layers
# Three bands of ten layers. Within a band the monster count and the share of
# hard monsters climb; the tenth layer of each band holds a boss and is a
# little shorter so the boss is the fight. Each band starts a step above the
# last one's easy end, and monster stats grow with the layer (game.monHpAdd).
MON = [3, 3, 4, 4, 5, 5, 5, 6, 6, 3,
       4, 4, 5, 5, 5, 6, 6, 6, 7, 6,
       5, 5, 5, 6, 6, 6, 7, 7, 8, 7]
HARD = [0, 0, 1, 1, 1, 1, 2, 2, 2, 0,
        1, 1, 1, 1, 2, 2, 2, 3, 3, 2,
        1, 1, 2, 2, 2, 3, 3, 3, 3, 2]
ELE = [4, 4, 5, 5, 5, 5, 6, 6, 6, 6,
       5, 5, 5, 5, 6, 6, 6, 6, 6, 6,
       5, 5, 5, 6, 6, 6, 6, 6, 6, 6]
BANDS = ["Rootlands", "Drowned Halls", "Ember Deep"]
battle = []
for n in range(1, 31):
    i = n - 1
    boss = 0
    if n % 10 == 0:
        boss = 2 if n == 30 else 1
    pos = (n - 1) % 10 + 1
    battle.append(dict(
        id=n, name="%s %d" % (BANDS[i // 10], pos), moncount=MON[i], hardcount=HARD[i],
        bosscount=boss,
        ele2=[0, 1] if pos <= 4 else ([1, 2] if pos >= 8 else [0, 2]),
        ele3=[0, 1],
        ele5=[0, 0] if n <= 2 else [0, 1],
        elecount=ELE[i],
        treacount=3 if n % 10 == 0 else (2 if n % 10 == 5 else 1)))

# ---------------------------------------------------------------- buffs
# (id, name, icon, ticktype, tickfun, addtype, removetype, contick, ishow, isshownum, desc)
BUFFS = [
    (1, "Regeneration", "regen_heart", T_ROUNDSTART, 101, 0, 1, 0, 1, 0, "Heals at every round start."),
    (2, "Poison", "poison_drop", T_ROUNDSTART, 102, 1, 1, 0, 1, 1,
     "Deals its count as magic damage at every round start, then weakens."),
    (3, "Fleeting Might", "might_round", T_ROUNDEND, 103, 0, 1, 0, 1, 1,
     "An attribute change that lasts a number of rounds."),
    (4, "Bleeding", "blood_drop", T_HIT, 104, 1, 1, 1, 1, 1,
     "Every blow taken opens the wound again for its count."),
    (5, "Layer Blessing", "layer_star", T_ROUNDSTART, 103, 0, 1, 0, 1, 1,
     "An attribute change counted in round starts; gone when the layer ends."),
    (9, "Trance", "trance_orb", T_USECARD, 103, 0, 1, 0, 1, 1,
     "The kill skill's attribute change, counted in cards played."),
    (10, "Mending Rite", "mend_heal", T_USECARD, 101, 0, 1, 0, 1, 1,
     "The kill skill's healing on every card played."),
    (21, "Borrowed Gear", "gear_sword", T_USE, 103, 0, 1, 0, 1, 0,
     "An attribute lent by a piece of equipment on the map."),
    (22, "Bark Shield", "bark_shield", T_ROUNDSTART, 105, 0, 1, 0, 1, 0,
     "Armour at every round start, lent by equipment on the map."),
    (24, "Soul Lantern", "soul_lamp", T_USECARD, 106, 0, 1, 0, 1, 0,
     "Soul for every card of one kind, lent by equipment on the map."),
    (26, "Thorn Bracers", "thorn_bracer", T_USECARD, 107, 0, 1, 0, 1, 0,
     "A strike for every card of one kind, lent by equipment on the map."),
]
buffs = [dict(id=i, name=n, desc=d, icon=ic, ticktype=tt, tickfun=tf, addtype=at,
              removetype=rt, contick=ct, ishow=sh, isshownum=sn)
         for (i, n, ic, tt, tf, at, rt, ct, sh, sn, d) in BUFFS]

# ---------------------------------------------------------------- elements
# (id, name, image, type, usetype, subtype, hidetype, vars, layer, rate, opentype, music, desc)
SUB_SPRING, SUB_WEALTH, SUB_LORE, SUB_TRICK, SUB_NEST, SUB_ALTAR, SUB_GEAR = 1, 2, 3, 4, 5, 6, 7
ELEMENTS = [
    (1, "Sealed Stair", "stair_sealed", 0, 0, 0, 0, [], [0, 30], 0, 0, 0,
     "The way down. It stays sealed while any monster lives."),
    (3, "Open Stair", "stair_open_door", 4, 2, 0, 0, [], [0, 0], 0, 1, S["door"],
     "The way down lies open. Descend to the next layer."),
    (4, "Gold Pile", "gold_pile", 1, 4, SUB_WEALTH, 1, [3, 6], [1, 30], 30, 1, S["coin"],
     "A heap of $0 to $1 gold coins, a little more on deeper layers."),
    (401, "Wandering Pedlar", "pedlar_shop", 4, 401, SUB_WEALTH, 0, [], [1, 30], 0, 1, S["shop"],
     "A pedlar with cards and treasures for sale."),
    (1000, "Lost Card", "lost_card", 1, 1000, SUB_LORE, 1, [], [1, 3], 20, 1, S["page"],
     "A card someone left behind. Take it."),
    # type 1: common finds
    (10, "Mossy Spring", "moss_spring_water", 1, 5, SUB_SPRING, 2, [6], [1, 10], 15, 1, S["spring"],
     "Cool water: heal $0 HP."),
    (11, "Clear Spring", "clear_spring_water", 1, 5, SUB_SPRING, 2, [10], [11, 20], 15, 1, S["spring"],
     "Clear water: heal $0 HP."),
    (12, "Hot Spring", "hot_spring_water", 1, 6, SUB_SPRING, 2, [15], [21, 30], 15, 1, S["spring"],
     "Warm water: heal $0% of your max HP."),
    (13, "Stray Thoughts", "stray_scroll", 1, 9, SUB_LORE, 1, [1], [1, 30], 10, 1, S["page"],
     "A scrap of inspiration: draw $0 card."),
    (14, "Sleeping Dust", "sleep_dust", 1, 10, SUB_TRICK, 1, [2], [1, 30], 8, 1, S["wind"],
     "Blow it at them: every revealed monster's action counter drops by $0."),
    (16, "Bitterroot Herbs", "bitter_herb_plant", 1, 5, SUB_SPRING, 1, [4], [1, 30], 8, 1, S["heal"],
     "Chew the bitter root: heal $0 HP."),
    (15, "Empty Nest", "empty_nest_egg", 1, 3, SUB_NEST, 2, [], [1, 30], 6, 1, 0,
     "Nothing here but twigs."),
    # type 2: uncommon finds
    (20, "Lost Purse", "lost_purse_money", 2, 1, SUB_WEALTH, 1, [5], [1, 15], 10, 1, S["coin"],
     "Coins of the waking world: $0 money to keep after the run."),
    (21, "Heavy Purse", "heavy_purse_money", 2, 1, SUB_WEALTH, 1, [10], [16, 30], 10, 1, S["coin"],
     "Coins of the waking world: $0 money to keep after the run."),
    (22, "Dice Altar", "dice_altar", 2, 7, SUB_ALTAR, 2, [40, 12, 30, -8], [1, 30], 8, 0, S["dice"],
     "Roll the bones: a $0% chance to heal $1 HP, a $2% chance to change your HP by $3."),
    (23, "Soul Wisp", "soul_wisp", 2, 8, SUB_LORE, 1, [8], [1, 30], 10, 1, S["soul"],
     "A drifting spark: gain $0 soul."),
    (24, "Mouldering Book", "mould_book", 2, 101, SUB_LORE, 1, [], [1, 30], 10, 0, S["page"],
     "Read it and see what it teaches."),
    # type 3: equipment, worn while its cell is free of adjacent monsters
    (30, "Rusty Blade", "rusty_blade", 3, 301, SUB_GEAR, 2, [21, A_ATK, 2], [1, 30], 10, 0, S["equip"],
     "While no monster stands beside it: $2 attack."),
    (31, "Bark Shield", "bark_shield", 3, 302, SUB_GEAR, 2, [22, 2], [1, 20], 10, 0, S["equip"],
     "While no monster stands beside it: gain $1 armour at every round start."),
    (32, "Moss Charm", "moss_amulet", 3, 302, SUB_GEAR, 2, [1, 2], [8, 30], 6, 0, S["equip"],
     "While no monster stands beside it: heal $1 HP at every round start."),
    (33, "Soul Lantern", "soul_lamp", 3, 303, SUB_GEAR, 2, [24, ATK, 1], [1, 30], 8, 0, S["equip"],
     "While no monster stands beside it: every attack card grants $2 soul."),
    (34, "Feather Cloak", "feather_cloak", 3, 303, SUB_GEAR, 2, [21, A_MISS, 15], [11, 30], 6, 0, S["equip"],
     "While no monster stands beside it: $2% chance to evade."),
    (35, "Thorn Bracers", "thorn_bracer", 3, 304, SUB_GEAR, 2, [26, ATK, 1, 3], [5, 30], 6, 0, S["equip"],
     "While no monster stands beside it: every attack card also strikes $2 random monster for $3."),
    # type 5: rare devices
    (50, "Rockfall Trap", "rockfall_trap", 5, 501, SUB_TRICK, 1, [6], [1, 15], 10, 0, S["quake"],
     "Bring the ceiling down: $0 damage to every revealed monster."),
    (51, "Collapsing Vault", "vault_rock", 5, 501, SUB_TRICK, 1, [12], [16, 30], 10, 0, S["quake"],
     "Bring the vault down: $0 damage to every revealed monster."),
    (52, "Rusted Chains", "rust_chain", 5, 502, SUB_TRICK, 1, [2], [1, 30], 8, 0, S["slam"],
     "Bind every revealed monster: their action maximum rises by $0."),
]
elements = [dict(id=i, name=n, image=img, desc=d, usetype=ut, type=t, subtype=st, hidetype=ht,
                 vars=v, layer=ly, rate=r, opentype=ot, useMusic=m)
            for (i, n, img, t, ut, st, ht, v, ly, r, ot, m, d) in ELEMENTS]

# ---------------------------------------------------------------- books
books = [
    dict(id=1, desc="The pages show a technique you could learn.", usetype=1, vars=[], rate=20),
    dict(id=2, desc="The words stir your spirit: $0 soul.", usetype=2, vars=[15], rate=20),
    dict(id=3, desc="A treatise on focus: your soul gauge shrinks by $0.", usetype=3, vars=[5], rate=10),
    dict(id=4, desc="A lesson in letting go.", usetype=4, vars=[1], rate=15),
    dict(id=5, desc="A map to a hidden cache.", usetype=5, vars=[], rate=5),
    dict(id=6, desc="A fencing manual: $1 attack.", usetype=6, vars=[A_ATK, 1], rate=10),
    dict(id=7, desc="An old herbal: your max HP rises by $1.", usetype=7, vars=[A_HPMAX, 6], rate=20),
]

# ---------------------------------------------------------------- kill skills
killskills = [
    dict(id=1, name="Battle Trance", image="trance_orb",
         desc="For the next $0 cards, gain &2 attack.", vars=[4, A_ATK, 3], tick=1, ticktype=1,
         tickmusic=S["roar"]),
    dict(id=2, name="Second Wind", image="wind_heal",
         desc="Heal $1 HP at once.", vars=[1, 15], tick=2, ticktype=1, tickmusic=S["heal"]),
    dict(id=3, name="Mending Rite", image="mend_heal",
         desc="For the next $0 cards, every card you play heals $1 HP.", vars=[5, 3, 0], tick=3,
         ticktype=1, tickmusic=S["spring"]),
    dict(id=4, name="Soul Storm", image="storm_soul",
         desc="For the next $0 cards, every card you play strikes every revealed monster for $1.",
         vars=[3, 4], tick=4, ticktype=0, tickmusic=S["thunder"]),
    dict(id=5, name="Foresight", image="foresight_eye",
         desc="Draw $1 cards at once.", vars=[1, 3], tick=5, ticktype=1, tickmusic=S["page"]),
    dict(id=6, name="Quake Call", image="quake_rock",
         desc="Every revealed monster takes $1 damage at once.", vars=[1, 10], tick=4, ticktype=1,
         tickmusic=S["quake"]),
]

# ---------------------------------------------------------------- roles
roles = [
    dict(id=1, name="Warden", image="warden_knight", desc="A steady guard of the field, armoured and patient.",
         hp=82, treasure=6001, skill=[1101, 4, 1148, 2, 1110, 2, 1140, 1], price=0, cardnum=3,
         soul=50, hitmusic=S["rolehit"], cardhp=2, isopen=1),
    dict(id=2, name="Hexer", image="hexer_witch", desc="Curses and poison; frail, but the soul comes quickly.",
         hp=90, treasure=6002, skill=[1102, 4, 1103, 2, 1163, 1, 1148, 2], price=300,
         cardnum=3, soul=30, hitmusic=S["rolehit2"], cardhp=2, isopen=0),
    dict(id=3, name="Reaver", image="reaver_axe", desc="Blood for blood: wounds that keep bleeding.",
         hp=60, treasure=6003, skill=[1101, 3, 1104, 1, 1124, 2, 1153, 2, 1110, 2], price=400, cardnum=3,
         soul=60, hitmusic=S["rolehit"], cardhp=2, isopen=0),
    dict(id=4, name="Wayfarer", image="wayfarer_lamp", desc="Light of foot: more cards, more cells, more soul.",
         hp=78, treasure=6004, skill=[1101, 3, 1113, 2, 1159, 1, 1148, 2, 1136, 1], price=500,
         cardnum=4, soul=45, hitmusic=S["rolehit2"], cardhp=3, isopen=0),
]

# ---------------------------------------------------------------- sounds
SOUND_NAMES = {
    1: "bgm_menu", 2: "bgm_battle", 3: "ui_click", 4: "coin", 5: "spring", 6: "page_turn",
    7: "door_open", 8: "heal", 9: "defend", 10: "monster_die", 11: "role_hit", 12: "kill_skill",
    13: "shop_bell", 14: "equip", 15: "dice", 16: "soul_chime", 17: "claw", 18: "bite",
    19: "card_play", 20: "treasure", 21: "grid_open", 22: "slam", 23: "hiss", 24: "splash",
    25: "roar", 26: "crackle", 27: "hit_flesh", 28: "hit_shell", 29: "hit_stone", 30: "thunder",
    31: "wind", 32: "quake", 33: "heavy_blow", 34: "role_hit_soft",
}
assert sorted(SOUND_NAMES) == sorted(S.values())
music = [dict(id=i, name=n) for i, n in sorted(SOUND_NAMES.items())]

# ---------------------------------------------------------------- words
ATTR_NAMES = {
    A_HPMAX: "Max HP", A_HP: "HP", A_ATK: "Attack", A_DEF: "Armour", A_MISS: "Evasion",
    A_MPCUT: "Cost Cut", A_TOXIN: "Poison Length", A_HITBACK: "Thorns", A_BLOOD: "Bleed Length",
    A_GOLD: "Gold Bonus", A_SHOP: "Discount", A_KILLNUM: "Kill Power", A_KILLTIMES: "Kill Length",
}
WORDS = {
    9: "This role is still locked.",
    10: "There is no revealed monster to target.",
    14: "Not enough gold.",
    17: "Draw pile",
    18: "Discard pile",
    19: "Cards",
    22: "You found a treasure: $",
    24: "Not enough money to upgrade this card.",
    25: "This card is already upgraded.",
    26: "Your hand is full.",
    27: " Used up when played.",
    28: "This layer has no map skill.",
    29: "Choose up to $ card(s) to remove from your deck.",
    30: "Choose up to $ card(s) to copy.",
    31: "Choose up to $ card(s) to swap.",
    32: "Card upgraded!",
    33: "Round $",
    34: "Your discard pile is empty.",
    35: "Choose up to $ card(s) to take back into your hand.",
    36: "You have not taken a treasure. Press again to go on without one.",
    37: "Your score has been sent.",
    38: "Normal",
    39: "Hard",
    40: "Nightmare",
    41: "$0 - layer $1 - score $2",
    42: "Your saved run could not be continued and has ended. Your profile is kept.",
    60: "Wait for your turn to play a card.",
    61: "No video could be shown. Try again, or give up the run.",
    4020: "No video is ready yet. Try again in a moment.",
    4021: "The video was closed before its end: no reward.",
    50: "Tap a card to upgrade it for $ money. Upgraded cards are dealt upgraded in every new run.",
    51: "Fetching the leaderboard...",
    52: "The leaderboard server cannot be reached.",
    53: "The leaderboard server did not answer in time.",
    54: "The leaderboard server sent an answer that could not be read.",
    55: "No runs have been sent to the leaderboard yet.",
    56: "No treasures",
    57: "A \u2713 after a score: the server played the run again and it ended as reported.",
    70: "A seed is a whole number from 0 to 2147483647.",
    71: "Seed $",
    72: "No finished runs yet.",
    73: "Layer $0 - score $1 - seed $2",
    74: "Won",
    75: "Fell",
    76: "No seed",
    100: "Layer $",
    101: "Layer $ - Hard",
    102: "Layer $ - Nightmare",
    1000: "Battle Start",
    1001: "Round Start",
    1002: "Draw",
    1003: "Your Turn",
    1004: "Monsters' Turn",
    1005: "Round End",
    1006: "Battle End",
    1008: "Not enough money.",
    3001: "Drag a card onto a cell to play it.",
    3002: "Monsters strike when their counter fills. Tap one to read it.",
    3003: "Your hand is empty: end your turn here.",
    3004: "Your soul is full! Tap to strike with your kill skill.",
    3005: "Nightmare layers have a map skill. Tap to read it.",
    4001: "A monster next to this cell locks it: kill the monster first.",
    4002: "This has been used already.",
    4004: "This card cannot be played on that cell.",
    4005: "This cell is still closed: tap it to open it.",
    4006: "Wait: the monsters are acting.",
    4007: "Soul $0 / $1: play cards to fill the gauge.",
    4008: "A kill skill is already active.",
    4009: "Your soul is full: strike now!",
    4010: "End Round",
    4011: "Ending the round costs $ HP (the flame on the button); armour takes it first. Your hand is discarded, then every monster whose counter is full strikes.",
    5001: "Price: $0 money - you have $1",
    5002: "Unlock $",
    5003: "Locked. Take the money piles you find in your runs, then unlock this hero here for good.",
    5004: "$ has joined your heroes!",
    5005: "Not enough money: $ more needed.",
    5006: "Monsters grow a little on every layer.",
    5007: "Monsters grow 1.5x as fast and use harder skills.",
    5008: "Monsters grow 2x as fast; each has the map skill.",
    5009: "Nameless Wanderer",
    5010: "miss",
    5011: "Rebirths left after this one: $",
    5012: "Sold",
    5013: "Reward in $ s",
    5014: "Reward earned!",
    10001: "No treasure is left to offer.",
}
for key, word in ATTR_NAMES.items():
    WORDS[key] = word
    WORDS[key + 2000] = word
lang = [dict(id=i, word=w) for i, w in sorted(WORDS.items())]

# ---------------------------------------------------------------- game and the small tables
game = [dict(id=1, monHpAdd=[90, 150, 195], monAtkAdd=[20, 38, 57], maxlayer=30,
             nextLevelLayer=10, bornbuffs=[A_HPMAX, 15, A_ATK, 1], cardlvmoney=120,
             handcardmax=8, guides=[1, 2, 3, 4, 5])]

level = [dict(id=i, needexp=10 * i + 5 * i * (i - 1)) for i in range(1, 11)]

lvskill = [
    dict(id=1, name="Strike I", type=1, skillid=4101, lv=1, nextid=2),
    dict(id=2, name="Strike II", type=1, skillid=4200, lv=2, nextid=0),
    dict(id=3, name="Brace I", type=2, skillid=4148, lv=1, nextid=4),
    dict(id=4, name="Runic Ward I", type=2, skillid=4150, lv=2, nextid=0),
    dict(id=5, name="Meditate I", type=3, skillid=4157, lv=1, nextid=0),
]

equip = [
    dict(id=1, name="Rusty Blade", image="rusty_blade", desc="A notched blade.", skill=0, pos=1,
         layer=1, price=40, vars=[A_ATK, 2]),
    dict(id=2, name="Bark Shield", image="bark_shield", desc="Bark bound with cord.", skill=0, pos=2,
         layer=1, price=40, vars=[A_DEF, 2]),
    dict(id=3, name="Feather Cloak", image="feather_cloak", desc="Light as a breath.", skill=0, pos=3,
         layer=11, price=60, vars=[A_MISS, 15]),
]

item = [
    dict(id=1, name="Herb Bundle", image="herb_plant", desc="Heals a little.", usetype=5, subtype=1,
         vars=[6], price=20),
    dict(id=2, name="Soul Candle", image="soul_candle", desc="Gives a little soul.", usetype=8,
         subtype=3, vars=[5], price=25),
    dict(id=3, name="Smoke Pellet", image="smoke_bomb", desc="Slows the monsters.", usetype=10,
         subtype=4, vars=[2], price=30),
]

box = [
    dict(id=1, name="Wooden Chest", minscore=0, rate=60, fun=1, vars=[1]),
    dict(id=2, name="Iron Chest", minscore=200, rate=30, fun=1, vars=[2]),
    dict(id=3, name="Gilded Chest", minscore=600, rate=10, fun=2, vars=[3]),
]

TABLES = {
    "Skill": skills, "lang": lang, "monster": monsters, "battle": battle, "role": roles,
    "element": elements, "equip": equip, "item": item, "card": cards, "buff": buffs,
    "lvskill": lvskill, "level": level, "book": books, "treasure": treasures,
    "killskill": killskills, "game": game, "box": box, "music": music,
}


# The fields of each table that a player reads; each gets its Chinese text
# under "<field>_zh" (the music table's names are file names).
TEXT_FIELDS = {
    "Skill": ["name", "desc"], "lang": ["word"], "monster": ["name"], "battle": ["name"],
    "role": ["name", "desc"], "element": ["name", "desc"], "equip": ["name", "desc"],
    "item": ["name", "desc"], "card": ["name"], "buff": ["name", "desc"], "lvskill": ["name"],
    "book": ["desc"], "treasure": ["name"], "killskill": ["name", "desc"], "box": ["name"],
}
PLACEHOLDER = re.compile(r"\$atk\d|\$\d|&\d|\$")


def placeholders(text):
    return sorted(PLACEHOLDER.findall(text))


def add_chinese(name, rows):
    """Each text field of the rows gets its Chinese twin; a text without one stops the script."""
    missing = []
    for row in rows:
        for field in TEXT_FIELDS.get(name, []):
            english = row.get(field)
            if not english:
                continue
            chinese = ZH.get(english)
            if chinese is None:
                missing.append(english)
                continue
            assert placeholders(chinese) == placeholders(english), (name, row["id"], field, english, chinese)
            row[field + "_zh"] = chinese
    assert not missing, "no Chinese text for: " + " | ".join(sorted(set(missing)))


def package_texts():
    """The packages' texts that have a Chinese twin, with a check that every one has."""
    found = set()

    def walk(o):
        if isinstance(o, dict):
            for k, v in o.items():
                if k in ("text", "title", "prompt") and isinstance(v, str):
                    found.add(v)
                if k == "gears" and isinstance(v, dict) and "text" in v:
                    found.update(v["text"]["pages"].values())
                walk(v)
        elif isinstance(o, list):
            for x in o:
                walk(x)

    for path in sorted(glob.glob(os.path.join(UI_DIR, "*.json"))):
        if os.path.basename(path) in ("Demo.json", "texts-zh.json"):
            continue
        with open(path, encoding="utf-8") as f:
            walk(json.load(f))
    unchanged = re.compile(r"[0-9+/ %.x\u2713-]*|[?!A-Z]|valueAndMax|English|中文")
    missing = sorted(t for t in found if not unchanged.fullmatch(t) and t not in UI_ZH)
    assert not missing, "no Chinese text for the packages' " + " | ".join(missing)
    for english, chinese in UI_ZH.items():
        assert placeholders(chinese) == placeholders(english), (english, chinese)
    return {t: UI_ZH[t] for t in sorted(found) if t in UI_ZH}


def write(path, text, check):
    """Writes the file, or with check only says whether the shipped one differs."""
    if not check:
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
        return True
    with open(path, encoding="utf-8") as f:
        if f.read() == text:
            return True
    print("differs from what make_tables.py writes: " + os.path.relpath(path, ROOT))
    return False


def table_text(name, rows):
    ids = [r["id"] for r in rows]
    assert len(ids) == len(set(ids)), "duplicate id in " + name
    return "[\n" + ",\n".join(json.dumps(r, ensure_ascii=False) for r in rows) + "\n]\n"


def main():
    # --check: the shipped files must be what this script writes (a table
    # edited by hand would be undone by the next run).
    check = "--check" in sys.argv[1:]
    os.makedirs(OUT, exist_ok=True)
    counts = []
    same = True
    for name, rows in TABLES.items():
        add_chinese(name, rows)
        same = write(os.path.join(OUT, name + ".json"), table_text(name, rows), check) and same
        counts.append("%s=%d" % (name, len(rows)))
    ui = json.dumps(package_texts(), ensure_ascii=False, indent=1) + "\n"
    same = write(os.path.join(UI_DIR, "texts-zh.json"), ui, check) and same
    if not check:
        print(" ".join(counts))
    return 0 if same else 1


if __name__ == "__main__":
    sys.exit(main())
