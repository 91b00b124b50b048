"""scripts/trace-diff.py on small traces: its folding, its summary of one
trace and of a folder of them, and the page a wide change leaves."""

import importlib.util
import io
import os
import sys
import tempfile
import unittest
from contextlib import redirect_stdout

SCRIPT = os.path.join(os.path.dirname(__file__), "..", "..", "scripts", "trace-diff.py")
spec = importlib.util.spec_from_file_location("trace_diff", SCRIPT)
trace_diff = importlib.util.module_from_spec(spec)
spec.loader.exec_module(trace_diff)

# A door that appears at step 2 and a player that walks; a sound at step 3.
EXPECTED = """step 1
room 2
e PLAYER#0 x=10 y=20 depth=0
o loading
step 2
e DOOR#0 x=50 y=60 depth=5
e PLAYER#0 x=11
d 0A
step 3
e PLAYER#0 x=12
s play 7 0
step 4
e PLAYER#0 x=13
e DOOR#0 gone
"""

# The door's depth changed, and so its list place: the player walks one
# step later and the sound is not played.
ACTUAL = """step 1
room 2
e PLAYER#0 x=10 y=20 depth=0
o loading
step 2
e DOOR#0 x=50 y=60 depth=7
d 0A
step 3
e PLAYER#0 x=11
step 4
e PLAYER#0 x=13
e DOOR#0 gone
"""


def run(*args):
    out = io.StringIO()
    with redirect_stdout(out):
        status = trace_diff.main(list(args))
    return status, out.getvalue()


class Folding(unittest.TestCase):
    def test_runs_of_one_shape_fold_in_place(self):
        text = "".join(line + "\n" for line in [
            "step 3",
            "o loadcount 2",
            "o backing up a tile at 0, 0",
            "o backing up a tile at 1, 0",
            "o backing up a tile at -1, 2",
            "s play 7 0",
            "o tick 1",
            "o tick 2",
            "o NEW BUFFER: <root>/a.ogg",
            "o NEW BUFFER: <root>/b.ogg",
            "o NEW BUFFER: <root>/c.ogg",
            "step 4",
        ])
        lines = trace_diff.fold_text(text).split("\n")
        self.assertEqual(lines[:2], ["step 3", "o loadcount 2"])
        self.assertRegex(lines[2], r"^o\* 3 [0-9A-F]{16} [0-9A-F]{12} backing up a tile at 0, 0 \\\.\. "
                                   r"backing up a tile at -1, 2$")
        self.assertEqual(lines[3:6], ["s play 7 0", "o tick 1", "o tick 2"])
        self.assertRegex(lines[6], r"^o\* 3 [0-9A-F]{16} [0-9A-F]{12} NEW BUFFER: <root>/a.ogg \\\.\. "
                                   r"NEW BUFFER: <root>/c.ogg$")
        self.assertEqual(lines[7:], ["step 4", ""])

    def test_a_line_changed_inside_a_run_changes_its_digests_only(self):
        def folded(middle):
            return trace_diff.fold_lines(["o tile 0", "o tile %d" % middle, "o tile 2"])[0]
        self.assertEqual(folded(1), folded(1))
        one, five = folded(1).split(" "), folded(5).split(" ")
        self.assertEqual(one[:2] + one[4:], five[:2] + five[4:])
        self.assertNotEqual(one[2], five[2])
        # Each line's own digest: only the middle one differs.
        self.assertEqual([one[3][i:i + 4] for i in (0, 8)], [five[3][i:i + 4] for i in (0, 8)])
        self.assertNotEqual(one[3][4:8], five[3][4:8])

    def test_the_digests_are_those_the_recorder_writes(self):
        # Every run the recorder folded in the recorded traces: its first and
        # last lines' digests, as this script computes them from their texts.
        folder = os.path.join(os.path.dirname(__file__), "data")
        runs = 0
        for name in sorted(os.listdir(folder)):
            for line in trace_diff.read_text(os.path.join(folder, name)).split("\n"):
                run = trace_diff.read_run(line)
                if not run:
                    continue
                runs += 1
                self.assertEqual(len(run.lines), run.count, line[:80])
                self.assertEqual(run.lines[0], trace_diff.line_digest(run.first), line[:80])
                self.assertEqual(run.lines[-1], trace_diff.line_digest(run.last), line[:80])
        self.assertGreater(runs, 1000)

    def test_a_folder_folds_file_by_file(self):
        with tempfile.TemporaryDirectory() as root:
            old, new = os.path.join(root, "old"), os.path.join(root, "new")
            os.mkdir(old)
            trace_diff.write_text(os.path.join(old, "a.trace"), "step 1\no x 1\no x 2\no x 3\n")
            trace_diff.write_text(os.path.join(old, "notes.txt"), "left alone")
            self.assertEqual(run("--fold", old, new)[0], 0)
            self.assertEqual(os.listdir(new), ["a.trace"])
            self.assertRegex(trace_diff.read_text(os.path.join(new, "a.trace")),
                             r"^step 1\no\* 3 [0-9A-F]{16} [0-9A-F]{12} x 1 \\\.\. x 3\n$")


class OneTrace(unittest.TestCase):
    def test_names_the_first_step_and_counts_each_field_after_it(self):
        summary = trace_diff.compare("door", EXPECTED, ACTUAL)
        self.assertEqual(summary.first_step, 2)
        self.assertEqual(summary.first, "entity DOOR#0, field depth: expected 5, actual 7")
        # Step 2: the door's depth and the player's x; step 3: the player's x
        # again (11 against 12), and the sound; step 4 agrees.
        self.assertEqual(dict(summary.fields), {"depth": 1, "x": 2})
        self.assertEqual(dict(summary.field_kinds["x"]), {"PLAYER": 2})
        self.assertEqual(dict(summary.events), {"s play": 1})

    def test_prints_it_in_three_lines(self):
        with tempfile.TemporaryDirectory() as root:
            want, got = os.path.join(root, "want.trace"), os.path.join(root, "door.trace")
            trace_diff.write_text(want, EXPECTED)
            trace_diff.write_text(got, ACTUAL)
            status, out = run(want, got)
            self.assertEqual(status, 1)
            self.assertEqual(out, "door: first difference at step 2: entity DOOR#0, field depth: "
                                  "expected 5, actual 7\n"
                                  "  from there to step 4, values that differ: x 2 (PLAYER 2), "
                                  "depth 1 (DOOR 1)\n"
                                  "  events in one trace only: s play 1\n")
            self.assertEqual(run(want, want), (0, "want: the same\n"))

    def test_a_run_is_named_by_its_counts_and_ends(self):
        fold = lambda n: "step 1\n" + "".join(
            line + "\n" for line in trace_diff.fold_lines(["o tile %d" % i for i in range(n)]))
        summary = trace_diff.compare("tiles", fold(3), fold(4))
        self.assertEqual(summary.first, 'event 1: expected 3 lines "tile 0" .. "tile 2", '
                                        'actual 4 lines "tile 0" .. "tile 3": line 4 added')
        self.assertEqual(dict(summary.events), {"o*": 2})

    def test_a_run_names_the_lines_that_changed_came_or_went(self):
        def fold(tiles):
            return "step 1\n" + "".join(
                line + "\n" for line in trace_diff.fold_lines(["o tile %s" % t for t in tiles]))
        six = "012345"
        cases = [
            ("a line between the first and the last", "019345", 6, "line 3 changed"),
            ("two lines side by side", "089345", 6, "lines 2 to 3 changed"),
            ("a line more in the middle", "0127345", 7, "line 4 added"),
            ("a line more at the end", "0123456", 7, "line 7 added"),
            ("a line less", "01345", 5, "line 3 removed"),
            ("the first line less", "12345", 5, "line 1 removed"),
            ("two lines in place of one", "0178345", 7,
             "line 3 changed into actual lines 3 to 4"),
        ]
        for what, actual, count, where in cases:
            summary = trace_diff.compare("tiles", fold(six), fold(actual))
            self.assertEqual(summary.first,
                             'event 1: expected 6 lines "tile 0" .. "tile 5", actual %d lines '
                             '"tile %s" .. "tile %s": %s' % (count, actual[0], actual[-1], where),
                             what)
        self.assertIsNone(trace_diff.compare("tiles", fold(six), fold(six)).first_step)


class Folders(unittest.TestCase):
    def write(self, folder, traces):
        os.makedirs(folder, exist_ok=True)
        for name, text in traces.items():
            trace_diff.write_text(os.path.join(folder, name + ".trace"), text)

    def test_lists_each_trace_that_differs_and_those_in_one_folder_only(self):
        with tempfile.TemporaryDirectory() as root:
            want, got = os.path.join(root, "want"), os.path.join(root, "got")
            self.write(want, {"same": EXPECTED, "door": EXPECTED, "gone": EXPECTED})
            self.write(got, {"same": EXPECTED, "door": ACTUAL})
            status, out = run(want, got)
            self.assertEqual(status, 1)
            lines = out.splitlines()
            self.assertEqual(lines[0], "1 of 2 traces differ (1 the same; only in one folder: "
                                       "gone.trace)")
            self.assertEqual(lines[1], "door: first difference at step 2: entity DOOR#0, field "
                                       "depth: expected 5, actual 7")
            self.assertEqual(len(lines), 4)

    def test_a_change_to_many_traces_fits_a_page(self):
        with tempfile.TemporaryDirectory() as root:
            want, got = os.path.join(root, "want"), os.path.join(root, "got")
            names = ["trace_%03d" % i for i in range(120)]
            self.write(want, {n: EXPECTED for n in names})
            # Most traces differ first at the door, a few at the player.
            self.write(got, {n: ACTUAL if i % 10 else EXPECTED.replace("y=20", "y=21")
                             for i, n in enumerate(names)})
            status, out = run(want, got)
            self.assertEqual(status, 1)
            lines = out.splitlines()
            self.assertLessEqual(len(lines), 60)
            self.assertEqual(lines[0], "120 of 120 traces differ (0 the same)")
            self.assertIn("  entity DOOR#k, field depth: expected 5, actual 7: 108 traces", lines)
            self.assertIn("  entity PLAYER#k, field y: expected 20, actual 21: 12 traces", lines)
            self.assertTrue(any(line.startswith("from each one's first difference on, values "
                                                "that differ: x 216 (PLAYER 216)")
                                for line in lines), out)
            self.assertEqual(len(run("--all", want, got)[1].splitlines()), 1 + 3 * 120)


if __name__ == "__main__":
    unittest.main()
