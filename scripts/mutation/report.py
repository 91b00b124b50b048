"""What the check found: per folder the sites, the faults built and not (by
reason), those judged, caught and survived (by reason, the survivors a
reader listed as invisible apart), and the survivors with place and fault."""

import re

from .run import read_results
from .sites import describe, folder_of, read_sites
from .survivors import carry_places, listed_invisible


def report(args):
    sites = read_sites()
    done = read_results()
    listed = listed_invisible()
    site_by_id = {s["id"]: s for s in sites}

    def is_listed(i):
        s = site_by_id.get(i)
        return bool(s) and (s["file"].rsplit("/", 1)[-1], s["line"]) in listed
    folders = {}
    for s in sites:
        f = folders.setdefault(folder_of(s["file"]), {"sites": 0, "made": 0, "not made": {}, "judged": 0,
                                                      "caught": 0, "survived": {}, "seconds": 0.0})
        f["sites"] += 1
        if s["state"] != "made":
            reason = s["state"].split(": ", 1)[1]
            f["not made"][reason] = f["not made"].get(reason, 0) + 1
            continue
        f["made"] += 1
        r = done.get(s["id"])
        if not r:
            continue
        f["judged"] += 1
        f["seconds"] += float(r[4].rstrip("s"))
        if r[1] == "caught":
            f["caught"] += 1
        elif is_listed(s["id"]):
            f["survived"]["listed invisible"] = f["survived"].get("listed invisible", 0) + 1
        else:
            reason = re.sub(r"\(.*?\)|\d+ ", "", r[3]).strip()
            f["survived"][reason] = f["survived"].get(reason, 0) + 1
    print("folder\tsites\tbuilt\tnot made\tjudged\tcaught\tsurvived\tsurvivors by reason\tnot made by reason")
    total = {"sites": 0, "made": 0, "judged": 0, "caught": 0, "seconds": 0.0}
    for name in sorted(folders):
        f = folders[name]
        survived = sum(f["survived"].values())
        print("%s\t%d\t%d\t%d\t%d\t%d\t%d\t%s\t%s" % (
            name, f["sites"], f["made"], f["sites"] - f["made"], f["judged"], f["caught"], survived,
            "; ".join("%s %d" % kv for kv in sorted(f["survived"].items())),
            "; ".join("%s %d" % kv for kv in sorted(f["not made"].items()))))
        for k in total:
            total[k] += f[k]
    if total["judged"]:
        print("total: %d sites, %d built, %d judged, %d caught; %.1f s a fault (one worker)" % (
            total["sites"], total["made"], total["judged"], total["caught"], total["seconds"] / total["judged"]))
    # The listed places are read as they stand: say so when they lag the sources.
    moved, lost = carry_places(write=False, verbose=False)
    if moved or lost:
        print("the survivors list lags the sources (%d places moved, %d gone): run places"
              % (len(moved), len(lost)))
    if args.survivors:
        with open(args.survivors, "w") as out:
            out.write("id\tplace and fault\twhy it survived\tlisted invisible\n")
            for i in sorted(done):
                if done[i][1] == "survived":
                    out.write("%d\t%s\t%s\t%s\n" % (i, done[i][2], done[i][3],
                                                     "listed" if is_listed(i) else ""))
        print("survivors written to " + args.survivors)
    return 0


def list_sites(args):
    for s in read_sites():
        if not args.folder or folder_of(s["file"]) in args.folder:
            print("%d\t%s\t%s" % (s["id"], describe(s), s["state"]))
    return 0
