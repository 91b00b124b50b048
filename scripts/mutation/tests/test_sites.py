"""Finding sites: which faults a line of C++ takes, and where."""

import tempfile
import unittest
from pathlib import Path

from ..sites import bump, find_sites, sites_in_line, sites_in_text


def faults(line):
    return [(s["op"], line[s["start"]:s["end"]], s["new"]) for s in sites_in_line(line, False)]


class SitesInLine(unittest.TestCase):
    def test_each_kind_of_fault(self):
        cases = [
            ("    if (a < b) run();",
             [("flip-comparison", "<", ">="), ("negate-condition", "a < b", "!(a < b)"),
              # A one-line if goes whole, as a reader writes "dropping `if (...) ...;`".
              ("drop-statement", "if (a < b) run();", ";")]),
            ("    while (n != 0) n--;",
             [("flip-comparison", "!=", "=="), ("constant-by-one", "0", "1"),
              ("negate-condition", "n != 0", "!(n != 0)"),
              ("drop-statement", "while (n != 0) n--;", ";")]),
            ("    x = 3;", [("constant-by-one", "3", "4"), ("drop-statement", "x = 3;", ";")]),
            ("    speed = 0.25f;", [("constant-by-one", "0.25f", "0.26f"),
                                    ("drop-statement", "speed = 0.25f;", ";")]),
            ("    count += 9u;  // why", [("constant-by-one", "9u", "10u"),
                                          ("drop-statement", "count += 9u;", ";")]),
            ("    player->jump();", [("drop-statement", "player->jump();", ";")]),
            ("    return a >= b;", [("flip-comparison", ">=", "<")]),
            ("    bool same = a == b;", [("flip-comparison", "==", "!=")]),
        ]
        for line, expected in cases:
            with self.subTest(line=line):
                self.assertEqual(faults(line), expected)

    def test_no_fault_where_it_would_not_be_one(self):
        for line in [
            "// x = 3;",
            " * if (a < b) in a block comment's body",
            "#define SIZE 4",
            "static_assert(sizeof(int) == 4);",
            "constexpr int kSize = 4;",
            "template <int N> struct Table;",
            "    case 3:",
            "enum Kind { A = 1 };",
            "",
        ]:
            with self.subTest(line=line):
                self.assertEqual(faults(line), [])

    def test_nothing_inside_literals_names_or_stream_operators(self):
        self.assertEqual(faults('    log("a < b = 3");'), [("drop-statement", 'log("a < b = 3");', ";")])
        self.assertEqual(faults("    c = '1';"), [("drop-statement", "c = '1';", ";")])
        # 0x1F, value2 and 1e5 are not free-standing literals.
        self.assertEqual([f for f in faults("    v = 0x1F + value2 + 1e5;") if f[0] == "constant-by-one"], [])
        # A line with << or >> takes no comparison fault (a template, a stream).
        self.assertNotIn("flip-comparison", [f[0] for f in faults("    out << (a < b);")])

    def test_bump_adds_one_in_the_last_place(self):
        for number, bumped in [("0", "1"), ("9", "10"), ("0.25", "0.26"), ("0.9", "1.0"), ("1.99", "2.00"),
                               ("10.05", "10.06")]:
            with self.subTest(number=number):
                self.assertEqual(bump(number), bumped)


class SitesInFiles(unittest.TestCase):
    def test_block_comments_are_skipped_from_their_start_to_their_end(self):
        text = "x = 1;\n/* a comment\n y = 2;\n*/\nz = 3; /* one line */\n"
        lines = sorted({s["line"] for s in sites_in_text("a.cpp", text)})
        self.assertEqual(lines, [1, 5])

    def test_sites_are_numbered_folder_by_folder_and_carry_their_line(self):
        with tempfile.TemporaryDirectory() as d:
            root = Path(d)
            (root / "b").mkdir()
            (root / "a").mkdir()
            (root / "b" / "one.cpp").write_text("int f() {\n    x = 1;\n}\n")
            (root / "a" / "two.h").write_text("    if (p   ==  q) go();\n")
            (root / "a" / "notes.txt").write_text("x = 1;\n")
            (root / "a" / "sub").mkdir()
            (root / "a" / "sub" / "deep.cpp").write_text("x = 1;\n")
            sites = find_sites(["b", "a"], root)
        self.assertEqual([(s["id"], s["file"], s["line"], s["op"]) for s in sites], [
            (0, "b/one.cpp", 2, "constant-by-one"),
            (1, "b/one.cpp", 2, "drop-statement"),
            (2, "a/two.h", 1, "flip-comparison"),
            (3, "a/two.h", 1, "negate-condition"),
            (4, "a/two.h", 1, "drop-statement"),
        ])
        # The line's text, white space folded, is what carries a verdict.
        self.assertEqual(sites[2]["code"], "if (p == q) go();")
        self.assertEqual(sites[3]["old"], "p   ==  q")


if __name__ == "__main__":
    unittest.main()
