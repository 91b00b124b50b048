"""The survivors list: which places it names, and how they follow their
lines' text when lines move, files are renamed or split."""

import subprocess
import tempfile
import unittest
from pathlib import Path

from ..carry import match_sites
from ..sites import find_sites
from ..survivors import carry_places, listed_invisible

LIST = """\
# Faults nothing can show

## Never reached
- a.cpp:3 `x = 1` -> 2: nothing reads it (b.h:2 sets it again).
- a.cpp:5-6, :8 (dropping `y = 2;`, `z = 3;`): `: 0` stands in a code span; the \
initialisers (b.h:2, :3) are the same.
- a.cpp:10 `w ? 1 : 0` and :11: an explanation's own a.cpp:12 is not a fault's place.
- c.cpp:2 `v = 9`: masked.
- A note with no place: 4:5.
"""

A_LINES = ["// a", "", "x = 1;", "", "y = 2;", "z = 3;", "", "q = 4;", "", "w = w ? 1 : 0;",
           "u = 5;", "t = 6;"]


class Listed(unittest.TestCase):
    def test_the_fault_parts_places(self):
        with tempfile.TemporaryDirectory() as d:
            path = Path(d) / "list.md"
            path.write_text(LIST)
            self.assertEqual(sorted(listed_invisible(path)), [
                ("a.cpp", 3), ("a.cpp", 5), ("a.cpp", 6), ("a.cpp", 8), ("a.cpp", 10), ("a.cpp", 11),
                ("c.cpp", 2)])


class CarriedPlaces(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.root = Path(self.dir.name)
        subprocess.run(["git", "init", "-q", str(self.root)], check=True)
        (self.root / "src").mkdir()
        self.write("a.cpp", A_LINES)
        self.write("b.h", ["// b", "int x = 1;", "int y = 2;"])
        self.write("c.cpp", ["// c", "v = 9;"])
        self.list = self.root / "list.md"
        self.lines = self.root / "list.lines.tsv"
        self.list.write_text(LIST)

    def tearDown(self):
        self.dir.cleanup()

    def write(self, name, lines):
        (self.root / "src" / name).write_text("\n".join(lines) + "\n")

    def carry(self):
        return carry_places(self.root, self.list, self.lines, verbose=False)

    def test_unchanged_sources_leave_the_list_as_it_is(self):
        self.assertEqual(self.carry(), ([], []))
        self.assertEqual(self.list.read_text(), LIST)
        self.assertIn("a.cpp:3\tx = 1;\n", self.lines.read_text())
        self.assertEqual(self.carry(), ([], []))

    def test_lines_added_a_rename_and_a_split(self):
        self.carry()
        # Two lines above everything of a.cpp; q and t move to a file of their
        # own; b.h is renamed; c.cpp's line changes.
        self.write("a.cpp", ["// a", "// more", "// and more"] + A_LINES[1:7] + A_LINES[8:11])
        self.write("split.cpp", ["// split", "", "q = 4;", "t = 6;"])
        (self.root / "src" / "b.h").rename(self.root / "src" / "bee.h")
        self.write("c.cpp", ["// c", "v = 10;"])
        moved, lost = self.carry()
        self.assertEqual(self.list.read_text(), LIST
                         .replace("a.cpp:3 ", "a.cpp:5 ").replace("(b.h:2 ", "(bee.h:2 ")
                         .replace("a.cpp:5-6, :8", "a.cpp:7-8, split.cpp:3")
                         .replace("(b.h:2, :3)", "(bee.h:2, :3)")
                         .replace("a.cpp:10 ", "a.cpp:11 ").replace("and :11", "and :12")
                         .replace("own a.cpp:12", "own split.cpp:4"))
        self.assertEqual(lost, ["c.cpp:2 (v = 9;) is nowhere"])
        self.assertEqual(sorted(listed_invisible(self.list)), [
            ("a.cpp", 5), ("a.cpp", 7), ("a.cpp", 8), ("a.cpp", 11), ("a.cpp", 12), ("c.cpp", 2),
            ("split.cpp", 3)])
        # Carried once, the list stands: the next carry moves nothing.
        self.assertEqual(self.carry()[0], [])

    def test_a_text_in_several_other_files_is_left_for_a_reader(self):
        self.carry()
        self.write("c.cpp", ["// c"])
        self.write("d.cpp", ["v = 9;"])
        self.write("e.cpp", ["v = 9;"])
        moved, lost = self.carry()
        self.assertEqual(lost, ["c.cpp:2 (v = 9;) is in 2 other files"])
        self.assertIn("- c.cpp:2 ", self.list.read_text())

    def test_a_renamed_file_takes_even_its_common_lines(self):
        self.write("c.cpp", ["// c", "v = 9;", "other = 1;", "more = 2;"])
        self.write("d.cpp", ["v = 9;"])
        self.carry()
        git = ["git", "-c", "user.name=check", "-c", "user.email=check@localhost"]
        subprocess.run(git + ["add", "."], cwd=self.root, check=True)
        subprocess.run(git + ["commit", "-qm", "list"], cwd=self.root, check=True)
        subprocess.run(git + ["mv", "src/c.cpp", "src/sea.cpp"], cwd=self.root, check=True)
        moved, lost = self.carry()
        # v = 9; stands in d.cpp too, but git saw c.cpp become sea.cpp.
        self.assertEqual(lost, [])
        self.assertIn("- sea.cpp:2 `v = 9`: masked.", self.list.read_text())


class CarriedVerdicts(unittest.TestCase):
    def sites(self, files):
        with tempfile.TemporaryDirectory() as d:
            root = Path(d)
            (root / "src").mkdir()
            for name, lines in files.items():
                (root / "src" / name).write_text("\n".join(lines) + "\n")
            return find_sites(["src"], root)

    def test_a_moved_line_keeps_its_faults_a_changed_one_loses_them(self):
        old = self.sites({"a.cpp": ["x = 1;", "y = 2;", "z = 3;"]})
        new = self.sites({"a.cpp": ["// new", "x = 1;"], "b.cpp": ["y = 2;", "z = 4;"]})
        def place(sites, i):
            return (sites[i]["file"], sites[i]["line"], sites[i]["op"])
        carried = {place(old, o): place(new, n) for o, n in match_sites(old, new).items()}
        self.assertEqual(carried, {
            ("src/a.cpp", 1, "constant-by-one"): ("src/a.cpp", 2, "constant-by-one"),
            ("src/a.cpp", 1, "drop-statement"): ("src/a.cpp", 2, "drop-statement"),
            ("src/a.cpp", 2, "constant-by-one"): ("src/b.cpp", 1, "constant-by-one"),
            ("src/a.cpp", 2, "drop-statement"): ("src/b.cpp", 1, "drop-statement"),
        })

    def test_a_text_found_in_several_files_goes_to_the_one_that_took_its_neighbours(self):
        old = self.sites({"a.cpp": ["x = 1;", "y = 2;"], "b.cpp": ["x = 1;", "z = 3;"]})
        new = self.sites({"a2.cpp": ["x = 1;", "y = 2;"], "b2.cpp": ["x = 1;", "z = 3;"]})
        files = {(old[o]["file"], new[n]["file"]) for o, n in match_sites(old, new).items()}
        self.assertEqual(files, {("src/a.cpp", "src/a2.cpp"), ("src/b.cpp", "src/b2.cpp")})
        self.assertEqual(len(match_sites(old, new)), len(old))

    def test_a_text_that_moved_twice_is_judged_again(self):
        old = self.sites({"a.cpp": ["x = 1;", "x = 1;"]})
        new = self.sites({"b.cpp": ["x = 1;"], "c.cpp": ["x = 1;"]})
        self.assertEqual(match_sites(old, new), {})


if __name__ == "__main__":
    unittest.main()
