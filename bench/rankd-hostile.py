#!/usr/bin/env python3
"""Hostile clients against a running pelto-rankd on loopback.

  rankd-hostile.py bomb PORT [MB]       one chunked gzip request of MB packed megabytes
                                        (about 1000x that unpacked); prints the answer
  rankd-hostile.py slow PORT [N] [GAP] [ADDRS]
                                        N connections from ADDRS addresses (127.0.0.2 on)
                                        sending a byte every GAP seconds, then times a
                                        list request from 127.0.0.1

Run the server under /usr/bin/time -v to read its peak memory after `bomb`.
"""
import socket
import sys
import threading
import time
import zlib


def connect(port, source="127.0.0.1"):
    s = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    s.bind((source, 0))
    s.connect(("127.0.0.1", port))
    return s


def read_answer(s, timeout):
    s.settimeout(timeout)
    data = b""
    try:
        while True:
            got = s.recv(65536)
            if not got:
                break
            data += got
    except (socket.timeout, ConnectionResetError):
        pass
    return data


def gzip_of_zeros(packed_mb):
    z = zlib.compressobj(9, zlib.DEFLATED, 31)
    block = bytes(1 << 20)
    out = []
    size = 0
    while size < packed_mb * 1000000:
        piece = z.compress(block)
        out.append(piece)
        size += len(piece)
    out.append(z.flush())
    return b"".join(out)


def bomb(port, packed_mb=1.0):
    body = gzip_of_zeros(packed_mb)
    s = connect(port)
    head = (b"POST /ReportRankData HTTP/1.1\r\nHost: x\r\nContent-Type: application/json\r\n"
            b"Content-Encoding: gzip\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n")

    def send():
        try:
            s.sendall(head)
            for i in range(0, len(body), 16384):
                piece = body[i:i + 16384]
                s.sendall(b"%x\r\n" % len(piece) + piece + b"\r\n")
            s.sendall(b"0\r\n\r\n")
        except OSError:
            pass  # the server stopped reading

    t = threading.Thread(target=send)
    start = time.monotonic()
    t.start()
    answer = read_answer(s, 60)
    t.join()
    print("packed %d bytes; answer after %.2f s: %r" % (len(body), time.monotonic() - start,
                                                          answer.split(b"\r\n")[0]))


def slow(port, n=16, gap=3.0, addrs=1):
    stop = threading.Event()
    conns = []
    for i in range(n):
        s = connect(port, "127.0.0.%d" % (2 + i % addrs))
        s.sendall(b"POST /ReportRankData HTTP/1.1\r\nHost: x\r\n")
        conns.append(s)

    def drip():
        while not stop.wait(gap):
            for s in conns:
                try:
                    s.send(b"X")
                except OSError:
                    pass

    t = threading.Thread(target=drip)
    t.start()
    time.sleep(1.0)
    start = time.monotonic()
    c = connect(port)
    c.sendall(b"GET /GetRankList HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n")
    answer = read_answer(c, 60)
    took = time.monotonic() - start
    stop.set()
    t.join()
    for s in conns:
        s.close()
    print("%d slow clients from %d addresses; new client answered %r after %.2f s" % (n, addrs, answer.split(b"\r\n")[0], took))


if __name__ == "__main__":
    mode, port = sys.argv[1], int(sys.argv[2])
    extra = [float(a) for a in sys.argv[3:]]
    if mode == "bomb":
        bomb(port, *extra)
    else:
        slow(port, *[int(v) if i != 1 else v for i, v in enumerate(extra)])
