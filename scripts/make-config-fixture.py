#!/usr/bin/env python3
"""Writes a full set of eighteen tables of realistic size and shape.

Used by the table benchmark and the --check tests until the shipped tables
exist; deterministic, so the committed output only changes with this script.
    scripts/make-config-fixture.py tests/fixtures/config-realistic/Config
"""
import json
import os
import random
import sys

rng = random.Random(7)
WORDS = "火焰冰霜雷电毒刺护盾治疗吸血狂暴穿透连击闪避反击诅咒祝福灵魂宝藏金币卡牌"


def zh(n):
    return "".join(rng.choice(WORDS) for _ in range(n))


def desc(params):
    parts = [f"造成$atk{i}点伤害，并获得${i}层{zh(2)}" if i % 2 == 0 else f"持续${i}回合" for i in range(params)]
    return "，".join(parts) + "。"


def rows(count, first, make):
    return [dict(id=first + i, **make(i)) for i in range(count)]


def lst(n, lo, hi):
    return [rng.randint(lo, hi) for _ in range(n)]


def tables():
    t = {}
    t["Skill"] = rows(200, 101, lambda i: dict(
        name=zh(4), desc=desc(rng.randint(1, 4)), icon=f"skill_{i % 40}", tempid=rng.choice([101, 102, 103, 501, 1000, 9995]),
        parm=lst(rng.randint(1, 4), 1, 30), lvparm=lst(rng.randint(1, 4), 1, 40), tickBy=rng.randint(0, 20),
        contick=rng.randint(0, 1), grouptype=rng.choice([1, 2, 5]), usetype=rng.randint(0, 3), level=rng.randint(1, 5)))
    t["lang"] = rows(200, 1, lambda i: dict(word=zh(rng.randint(4, 24)) + ("$" if i % 7 == 0 else "")))
    t["monster"] = rows(40, 1001, lambda i: dict(
        name=zh(3), image=f"mon_{i}", hp=rng.randint(10, 80), atk=rng.randint(2, 12), speed=rng.randint(2, 6),
        atkskill=rng.randint(101, 300), skill=[rng.choice([0, rng.randint(101, 300)]) for _ in range(2)],
        level=1 + (i % 10 == 9) + (i % 20 == 19), atkmusic=rng.randint(1, 40), hitmusic=rng.randint(1, 40),
        layer=sorted(lst(2, 1, 30))))
    t["battle"] = rows(30, 1, lambda i: dict(
        name=f"第{i + 1}层", moncount=3 + i // 6, hardcount=i // 10, bosscount=1 if i % 10 == 9 else 0,
        ele2=[0, 2], ele3=[0, 1], ele5=[0, 1], elecount=6, treacount=3))
    t["role"] = rows(4, 1, lambda i: dict(
        name=zh(3), image=f"role_{i}", desc=zh(30), hp=60 + 10 * i, treasure=2001 + i, skill=[1, 5, 2, 4, 3, 1],
        price=1000 * i, cardnum=5, soul=100, hitmusic=5, cardhp=1, isopen=1 if i == 0 else 0))
    t["element"] = rows(30, 1, lambda i: dict(
        name=zh(3), image=f"ele_{i}", desc=desc(rng.randint(0, 2)).replace("atk", ""), usetype=rng.choice([1, 2, 101, 201, 401]),
        type=rng.choice([0, 1, 2, 3, 5]), subtype=rng.randint(0, 3), hidetype=rng.randint(0, 2), vars=lst(2, 1, 20),
        layer=sorted(lst(2, 0, 30)), rate=rng.randint(1, 100), opentype=rng.randint(0, 1), useMusic=rng.randint(0, 40)))
    t["equip"] = rows(20, 1, lambda i: dict(
        name=zh(3), image=f"eq_{i}", desc=zh(20), skill=0, pos=i % 4, layer=1, price=100, vars=[1, 10, 3, 2]))
    t["item"] = rows(20, 1, lambda i: dict(
        name=zh(3), image=f"it_{i}", desc=zh(20), usetype=1, subtype=0, vars=lst(2, 1, 9), price=50))
    t["card"] = rows(60, 1, lambda i: dict(
        name=zh(3), image=f"card_{i}", skillid=101 + i, num=rng.randint(1, 3), act=rng.randint(0, 3), lvact=rng.randint(0, 2),
        type=rng.randint(1, 3), price=rng.randint(20, 90), layer=1, level=rng.randint(1, 3), funtype=rng.randint(1, 6),
        usedtype=rng.choice([0, 0, 0, 1])))
    t["buff"] = rows(50, 1, lambda i: dict(
        name=zh(2), desc=zh(16), icon=str(i % 12), ticktype=rng.randint(0, 20), tickfun=100 + rng.randint(1, 20),
        addtype=rng.randint(1, 3), removetype=rng.randint(0, 1), contick=rng.randint(0, 1), ishow=1, isshownum=rng.randint(0, 1)))
    t["lvskill"] = rows(30, 1, lambda i: dict(name=zh(4), type=i % 5, skillid=101 + i, lv=1 + i % 3, nextid=i + 2))
    t["level"] = rows(30, 1, lambda i: dict(needexp=100 * (i + 1)))
    t["book"] = rows(10, 1, lambda i: dict(desc=zh(6) + "$0" + zh(4), usetype=i + 1, vars=lst(2, 1, 9), rate=10))
    t["treasure"] = rows(60, 2001, lambda i: dict(
        name=zh(4), image=f"trea_{i}", skillid=160 + i % 40, price=rng.randint(60, 200), layer=rng.randint(0, 20),
        source=rng.choice([1, 1, 2]), level=1, openinit=0))
    t["killskill"] = rows(10, 1, lambda i: dict(
        name=zh(4), image=f"ks_{i}", desc="对所有敌人造成$0点伤害，恢复&1点生命", vars=lst(2, 5, 30), tick=i + 1,
        ticktype=rng.randint(0, 20), tickmusic=rng.randint(1, 40)))
    t["game"] = [dict(id=1, monHpAdd=[5, 10, 15], monAtkAdd=[3, 6, 9], maxlayer=30, nextLevelLayer=10,
                      bornbuffs=[1, 20, 3, 2], cardlvmoney=500, handcardmax=10, guides=[1, 2, 3, 4, 5, 6])]
    t["box"] = rows(5, 1, lambda i: dict(name=zh(3), minscore=100 * i, rate=20, fun=i, vars=[1, 2]))
    t["music"] = rows(40, 1, lambda i: dict(name=f"sfx_{i}"))
    return t


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    for name, records in tables().items():
        with open(os.path.join(out, name + ".json"), "w", encoding="utf-8") as f:
            f.write("[\n")
            f.write(",\n".join("  " + json.dumps(r, ensure_ascii=False) for r in records))
            f.write("\n]\n")


main()
