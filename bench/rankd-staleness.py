#!/usr/bin/env python3
"""How long a new best reported to one pelto-rankd takes to show in another's
list (both on one PostgreSQL database): each round posts a new top score to
the first server and reads the second's list until it holds it.
    bench/rankd-staleness.py PORT_A PORT_B [ROUNDS] [BASE]
Scores are BASE + round (default 1,900,000,000): above any score the board
holds, a later run needs a higher BASE.
Prints the median, p99 and worst time in milliseconds."""
import base64
import gzip
import http.client
import json
import sys
import time


def report(conn, uid, score):
    body = json.dumps({"RoleUid": uid, "RoleName": "s", "RoleId": 1, "Score": score, "GameLevel": 1,
                       "GameLayer": 1, "TreasureList": [], "CardList": [], "Atk": 1, "Hp": 1, "HpMax": 1})
    conn.request("POST", "/ReportRankData", body, {"Content-Type": "application/json"})
    res = conn.getresponse()
    text = res.read()
    if res.status != 200 or text != b"stored\n":
        raise SystemExit(f"report refused: {res.status} {text!r}")


def top_uid(conn):
    try:
        conn.request("GET", "/GetRankList")
        body = conn.getresponse().read()
    except (http.client.RemoteDisconnected, ConnectionError):
        conn.close()  # the server ended the kept-alive connection: the next request opens another
        return None
    entries = json.loads(gzip.decompress(base64.b64decode(body)) or b"[]")
    return entries[0]["RoleUid"] if entries else None


def main():
    port_a, port_b = int(sys.argv[1]), int(sys.argv[2])
    rounds = int(sys.argv[3]) if len(sys.argv) > 3 else 100
    base = int(sys.argv[4]) if len(sys.argv) > 4 else 1_900_000_000
    a = http.client.HTTPConnection("127.0.0.1", port_a)
    b = http.client.HTTPConnection("127.0.0.1", port_b)
    times = []
    for i in range(rounds):
        uid = f"stale{base}_{i}"
        report(a, uid, base + i)
        start = time.perf_counter()
        while top_uid(b) != uid:
            if time.perf_counter() - start > 10:
                raise SystemExit(f"{uid} did not reach the second server in 10 s")
        times.append((time.perf_counter() - start) * 1000)
    times.sort()
    print(f"median {times[len(times) // 2]:.2f} ms, p99 {times[int(len(times) * 0.99) - 1]:.2f} ms, "
          f"worst {times[-1]:.2f} ms over {rounds} rounds")


if __name__ == "__main__":
    main()
