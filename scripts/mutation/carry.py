"""Verdicts across edits of the sources. A fault is known by its file, the
text of its line (white space folded), the fault, and which of the alike
ones it is, never by its number or line number: an instrument after an edit
gives the results and the reach record the new numbers of the faults whose
lines still stand, and the faults of changed lines are judged again.

A line that moved to another file (a rename, a split) keeps its faults'
verdicts when the lines of its text left one file and arrived in one other,
or arrived in several of which one took other lines of its file; else
(which is which cannot be told) its faults are judged again."""

import json

from . import config
from .sites import describe


def site_keys(sites):
    """Each site's identity across edits: its file, the text of its line (white
    space folded), the fault, and which of the alike ones it is; None where
    the line's text is not known (a sites file of an older check)."""
    seen, keys = {}, {}
    for s in sites:
        if s.get("code") is None:
            continue
        key = (s["file"], s["code"], s["op"], s["old"].strip(), s["new"].strip())
        seen[key] = seen.get(key, 0) + 1
        keys[s["id"]] = key + (seen[key],)
    return keys


def match_sites(old_sites, new_sites):
    """Old id -> new id for the faults whose lines still stand, in their file
    or (moved alone) in another."""
    old_keys, new_keys = site_keys(old_sites), site_keys(new_sites)
    if not old_keys:  # no line texts: the same id where file, line and fault agree
        now = {(s["file"], s["line"], s["op"], s["old"].strip()): s["id"] for s in new_sites}
        return {o["id"]: now[(o["file"], o["line"], o["op"], o["old"])] for o in old_sites
                if (o["file"], o["line"], o["op"], o["old"]) in now}
    by_key = {k: i for i, k in new_keys.items()}
    new_id = {i: by_key[k] for i, k in old_keys.items() if k in by_key}
    # The lines that left a file and those that arrived in one, by text.
    claimed = set(new_id.values())
    left, arrived = {}, {}
    for i, k in old_keys.items():
        if i not in new_id:
            left.setdefault(k[1:5], []).append((k[0], i))
    for i, k in new_keys.items():
        if i not in claimed:
            arrived.setdefault(k[1:5], []).append((k[0], i))
    def pair(gone, came):
        """Pairs the sites of one text, in order, when they left one file and
        arrived in one other."""
        if (len(came) == len(gone) and len({f for f, _ in gone}) == 1
                and len({f for f, _ in came}) == 1):
            for (_, old), (_, new) in zip(gone, came):
                new_id[old] = new
            return True
        return False
    heirs = {}  # old file -> the files its lines went to
    for text, gone in left.items():
        if pair(gone, arrived.get(text, [])):
            heirs.setdefault(gone[0][0], set()).add(arrived[text][0][0])
    # A text that arrived in several files goes to the one that took the
    # file's other lines.
    for text, gone in left.items():
        for old_file in sorted({f for f, i in gone if i not in new_id}):
            taken = set(new_id.values())
            pair([(f, i) for f, i in gone if f == old_file],
                 [(f, i) for f, i in arrived.get(text, []) if f in heirs.get(old_file, ()) and i not in taken])
    return new_id


def carry_over(old_sites, new_sites):
    """Old id -> new id for the faults whose lines did not change. When the
    numbering moved, the results and the reach record are renumbered to it,
    and the faults of changed lines lose their verdict (run judges them)."""
    new_id = match_sites(old_sites, new_sites)
    line_of = {s["id"]: (s["file"], s["line"]) for s in new_sites}
    if (all(new_id.get(s["id"]) == s["id"] and line_of[s["id"]] == (s["file"], s["line"])
            for s in old_sites) and len(old_sites) == len(new_sites)):
        return new_id  # nothing moved
    # The results name each fault's place: written again for its new line.
    described = {s["id"]: describe(dict(s, old=s["old"].strip(), new=s["new"].strip()))
                 for s in new_sites}
    if config.RESULTS.exists():
        kept, lost = [], 0
        for row in config.RESULTS.read_text().splitlines():
            f = row.split("\t")
            if len(f) >= 3 and f[0].isdigit() and int(f[0]) in new_id:
                f[0] = str(new_id[int(f[0])])
                f[2] = described[int(f[0])]
                kept.append("\t".join(f))
            else:
                lost += 1
        config.RESULTS.write_text("".join(r + "\n" for r in kept))
        print("results carried over: %d kept, %d of changed lines to judge again" % (len(kept), lost))
    if config.REACH.exists():
        table = json.loads(config.REACH.read_text())
        for entry in table.values():
            entry["reached"] = sorted(new_id[i] for i in entry["reached"] if i in new_id)
        config.REACH.write_text(json.dumps(table))
        print("reach record renumbered: run reach again for the changed lines")
    return new_id
