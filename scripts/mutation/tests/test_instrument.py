"""Rewriting lines: each fault of a small program is compiled behind its
switch (the package's Mutant.h) and the program run with each switch on."""

import os
import shutil
import subprocess
import tempfile
import unittest
from pathlib import Path

from .. import config
from ..instrument import error_lines, header_text, instrument_line, remove_stale
from ..sites import sites_in_text

PROGRAM = """\
#include <cstdio>
int main() {
    int a = 2, b = 5, n = 0;
    bool less = a < b;
    int k = 7;
    n = 3;
    if (a == b) n = 10;
    if (n > 2 && !(b <= a)) k += 1;
    std::printf("%d %d %d %d %d", a, b, less, k, n);
}
"""

# What the program prints (a, b, less, k, n) with each fault on, worked out
# by hand from the fault alone.
UNCHANGED = "2 5 1 8 3"
EXPECTED = {
    (3, "constant-by-one", "2"): "3 5 1 8 3",
    (3, "constant-by-one", "5"): "2 6 1 8 3",
    (3, "constant-by-one", "0"): UNCHANGED,  # n is set again on line 6
    (4, "flip-comparison", "<"): "2 5 0 8 3",
    (5, "constant-by-one", "7"): "2 5 1 9 3",
    (6, "constant-by-one", "3"): "2 5 1 8 4",
    (6, "drop-statement", "n = 3;"): "2 5 1 7 0",
    (7, "flip-comparison", "=="): "2 5 1 8 10",
    (7, "constant-by-one", "10"): UNCHANGED,  # the branch is not taken
    (7, "negate-condition", "a == b"): "2 5 1 8 10",
    (7, "drop-statement", "if (a == b) n = 10;"): UNCHANGED,
    (8, "flip-comparison", ">"): "2 5 1 7 3",
    (8, "flip-comparison", "<="): "2 5 1 7 3",
    (8, "constant-by-one", "2"): "2 5 1 7 3",
    (8, "constant-by-one", "1"): "2 5 1 9 3",
    (8, "negate-condition", "n > 2 && !(b <= a)"): "2 5 1 7 3",
    (8, "drop-statement", "if (n > 2 && !(b <= a)) k += 1;"): "2 5 1 7 3",
}


def instrumented(text, sites):
    lines = text.split("\n")
    for number in {s["line"] for s in sites}:
        lines[number - 1] = instrument_line(lines[number - 1], [s for s in sites if s["line"] == number])
    return "\n".join(lines)


@unittest.skipUnless(shutil.which("g++"), "needs g++")
class RewrittenLines(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.dir = tempfile.TemporaryDirectory()
        d = Path(cls.dir.name)
        cls.sites = sites_in_text("program.cpp", PROGRAM)
        for i, s in enumerate(cls.sites):
            s["id"] = i
        (d / "program.cpp").write_text(instrumented(PROGRAM, cls.sites))
        (d / "Mutant.h").write_text(header_text(len(cls.sites), config.SWITCH_HEADER))
        cls.program = d / "program"
        subprocess.run(["g++", "-std=c++17", "-include", str(d / "Mutant.h"),
                        str(d / "program.cpp"), "-o", str(cls.program)], check=True)

    @classmethod
    def tearDownClass(cls):
        cls.dir.cleanup()

    def run_program(self, **env):
        return subprocess.run([str(self.program)], env=dict(os.environ, **env), check=True,
                              stdout=subprocess.PIPE, text=True).stdout

    def test_every_fault_of_the_program_is_a_site(self):
        self.assertEqual(sorted((s["line"], s["op"], s["old"]) for s in self.sites), sorted(EXPECTED))

    def test_the_switch_off_the_program_is_unchanged(self):
        self.assertEqual(self.run_program(), UNCHANGED)
        self.assertEqual(self.run_program(**{config.SWITCH["active"]: "-1"}), UNCHANGED)

    def test_each_switch_makes_its_fault_alone(self):
        for s in self.sites:
            with self.subTest(fault=(s["line"], s["op"], s["old"])):
                out = self.run_program(**{config.SWITCH["active"]: str(s["id"])})
                self.assertEqual(out, EXPECTED[(s["line"], s["op"], s["old"])])

    def test_reach_records_the_sites_whose_code_ran(self):
        with tempfile.TemporaryDirectory() as d:
            self.run_program(**{config.SWITCH["reach"]: d})
            files = list(Path(d).iterdir())
            self.assertEqual(len(files), 1)  # one a process
            reached = {i for i, b in enumerate(files[0].read_bytes()) if b}
        not_run = {s["id"] for s in self.sites if (s["line"], s["old"]) == (7, "10")}
        self.assertEqual(reached, {s["id"] for s in self.sites} - not_run)


class InstrumentLine(unittest.TestCase):
    def test_the_line_keeps_its_text_around_the_switches(self):
        line = "    if (x < 3) y = 2;  // note"
        sites = sites_in_text("a.cpp", line)
        for i, s in enumerate(sites):
            s["id"] = 10 + i
        self.assertEqual(
            instrument_line(line, sites),
            "    if (mutant::on(14)) {} else if (mutant::on(13) != static_cast<bool>("
            "x <mutant::lt{10}> (mutant::on(11) ? 4 : 3))) y = (mutant::on(12) ? 3 : 2);  // note")


class CompilerErrors(unittest.TestCase):
    def test_an_errors_context_counts_and_a_warnings_does_not(self):
        # As g++ 12 writes them: the context lines come before their diagnostic.
        output = """\
a.cpp: In instantiation of 'bool w(T) [with T = int]':
a.cpp:7:11:   required from here
a.cpp:6:48: warning: suggest parentheses around comparison in operand of '==' [-Wparentheses]
a.cpp: In instantiation of 'int h(T) [with T = int]':
a.cpp:5:10:   required from here
a.cpp:4:42: error: request for member 'nothing' in 't', which is of non-class type 'int'
a.cpp:1:5: note: 'int g()' declared here
b.cpp:2:20:   in \u2018constexpr\u2019 expansion of \u2018f(0)\u2019
b.cpp:1:36: error: '(10 / 0)' is not a constant expression
"""
        self.assertEqual([line.split(":")[0] + ":" + line.split(":")[1] for line in error_lines(output)],
                         ["a.cpp:5", "a.cpp:4", "b.cpp:2", "b.cpp:1"])


if __name__ == "__main__":
    unittest.main()


class StaleFiles(unittest.TestCase):
    def test_a_file_the_tree_no_longer_has_leaves_the_copy(self):
        with tempfile.TemporaryDirectory() as folder:
            copy = Path(folder)
            for rel in ("game/runtime/Game.h", "game/world/Game.h", "README.md"):
                (copy / rel).parent.mkdir(parents=True, exist_ok=True)
                (copy / rel).write_text(rel)
            remove_stale(copy, ["game/world/Game.h", "README.md"])
            left = sorted(p.relative_to(copy).as_posix() for p in copy.rglob("*") if p.is_file())
            self.assertEqual(left, ["README.md", "game/world/Game.h"])
