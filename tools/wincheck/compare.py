#!/usr/bin/env python3
"""Holds the host layer's answers against Windows' for every operation of the
table and prints each operation whose answers differ. A difference listed in
the fidelity document (its id in the first column of a table row) is
explained there; any other one fails.

    compare.py TABLE WINDOWS.jsonl HOST.jsonl FIDELITY.md
"""
import json
import re
import sys


def read_answers(path):
    answers = {}
    with open(path, encoding="ascii") as lines:
        for line in lines:
            entry = json.loads(line)
            answers[entry["id"]] = entry["answer"]
    return answers


def read_table(path):
    operations = []
    with open(path, "rb") as lines:
        for line in lines:
            text = line.rstrip(b"\r\n").decode("latin-1")
            if text and not text.startswith("#"):
                fields = text.split("\t")
                operations.append((fields[0], " ".join(fields[1:])))
    return operations


def read_listed(path):
    """Ids in the first column of the document's table rows: | `id`, `id` | ..."""
    listed = set()
    with open(path, encoding="utf-8") as lines:
        for line in lines:
            match = re.match(r"\|([^|]*)\|", line)
            if match:
                listed.update(re.findall(r"`([^`]+)`", match.group(1)))
    return listed


def shown(answer):
    return json.dumps(answer, ensure_ascii=True)


def differences(windows, host):
    """Where two answers differ; for long lists, only the differing places."""
    if isinstance(windows, list) and isinstance(host, list) and len(windows) == len(host) > 16:
        return ", ".join(f"[{i}] {w!r} / {h!r}" for i, (w, h) in enumerate(zip(windows, host)) if w != h)
    return f"windows {shown(windows)}\n      host    {shown(host)}"


def main(table_path, windows_path, host_path, fidelity_path):
    operations = read_table(table_path)
    windows = read_answers(windows_path)
    host = read_answers(host_path)
    listed = read_listed(fidelity_path)
    unexplained = 0
    explained = 0
    for op_id, operation in operations:
        if op_id not in windows or op_id not in host:
            print(f"MISSING {op_id}: no answer from {'Windows' if op_id not in windows else 'the host'}")
            unexplained += 1
            continue
        if windows[op_id] == host[op_id]:
            if op_id in listed:
                print(f"note: {op_id} is listed but both sides now agree")
            continue
        if op_id in listed:
            print(f"listed  {op_id}")
            explained += 1
        else:
            print(f"DIFFERS {op_id}: {operation}\n      {differences(windows[op_id], host[op_id])}")
            unexplained += 1
    agreed = len(operations) - explained - unexplained
    print(f"{len(operations)} operations: {agreed} agree, {explained} differ as listed, "
          f"{unexplained} differ unexplained")
    unknown = listed - {op_id for op_id, _ in operations}
    for op_id in sorted(unknown):
        print(f"note: {op_id} is listed but not in the table")
    return 1 if unexplained else 0


if __name__ == "__main__":
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    sys.exit(main(*sys.argv[1:]))
