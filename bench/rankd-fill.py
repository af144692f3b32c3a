#!/usr/bin/env python3
"""Reports of new players to a running pelto-rankd on loopback, one at a time
on a kept-alive connection, each answer written down.

  rankd-fill.py PORT PREFIX COUNT ANSWERS

Players are PREFIX0 .. PREFIX<COUNT-1>; ANSWERS gets one line per report:
"uid status first-word-of-the-answer". Prints how many answers had each status.
"""
import collections
import http.client
import json
import sys


def report(uid, score):
    return json.dumps({"RoleUid": uid, "RoleName": "fill", "RoleId": 1, "Score": score, "GameLevel": 1,
                       "GameLayer": 3, "TreasureList": [1, 2, 3], "CardList": [101, 1, 102, 0] * 20,
                       "Atk": 3, "Hp": 0, "HpMax": 48}, separators=(",", ":"))


def main():
    port, prefix, count, answers_path = int(sys.argv[1]), sys.argv[2], int(sys.argv[3]), sys.argv[4]
    conn = http.client.HTTPConnection("127.0.0.1", port, timeout=30)
    statuses = collections.Counter()
    with open(answers_path, "w") as answers:
        for i in range(count):
            uid = "%s%d" % (prefix, i)
            try:
                conn.request("POST", "/ReportRankData", report(uid, 1000 + i), {"Content-Type": "application/json"})
                res = conn.getresponse()
                status, body = res.status, res.read().decode("utf-8", "replace")
            except (OSError, http.client.HTTPException) as e:
                conn.close()
                conn = http.client.HTTPConnection("127.0.0.1", port, timeout=30)
                status, body = 0, type(e).__name__
            statuses[status] += 1
            answers.write("%s %d %s\n" % (uid, status, (body.split() or ["-"])[0]))
    print(" ".join("%d:%d" % kv for kv in sorted(statuses.items())))


if __name__ == "__main__":
    main()
