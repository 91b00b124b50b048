"""The layer check against object files of its own: a lower layer that
refers upward in each shape a reference can take must fail the check, with
the reference named; a lower object compiled from an inline header of the
upper layer's folder must fail it, with the header named; the same layers
with no upward reference, or with it allowed, pass.

    python3 layer_check_test.py LAYER_CHECK BUILD_DIR OBJECT_FILE...

The object files are the fixtures' (tests/layers/fixtures), compiled by
the build in BUILD_DIR, whose dependency records the check reads."""
import os
import subprocess
import sys
import tempfile
import unittest

CHECK = None
BUILD = None
OBJECTS = {}

# Each shape's source and the name nm -C gives the reference.
SHAPES = [
    ("no parameter", "lower_no_parameter.cpp", "upper::noParameter()"),
    ("two parameters", "lower_two_parameters.cpp", "upper::twoParameters(int, int)"),
    ("a reference", "lower_reference.cpp", "upper::Way::takeBack(upper::Way const&)"),
    ("a template", "lower_template.cpp", "int upper::pick<int>(int)"),
    ("a data symbol", "lower_data.cpp", "upper::count"),
]


def obj(source):
    return OBJECTS[source + ".o"]


class LayerCheck(unittest.TestCase):
    def run_check(self, lower, allowance="", upper=("upper.cpp",)):
        with tempfile.TemporaryDirectory() as folder:
            layers = os.path.join(folder, "layers.txt")
            with open(layers, "w") as f:
                f.write("lower\t" + ";".join(obj(s) for s in lower) + "\n")
                f.write("upper\t" + ";".join(obj(s) for s in upper) + "\n")
            allow = os.path.join(folder, "allowance.txt")
            with open(allow, "w") as f:
                f.write("# fixture allowance\n" + allowance)
            done = subprocess.run([sys.executable, CHECK, BUILD, "--layers", layers,
                                   "--allow", allow],
                                  capture_output=True, text=True)
        return done.returncode, done.stdout + done.stderr

    def test_each_shape_of_upward_reference_fails(self):
        for shape, source, symbol in SHAPES:
            with self.subTest(shape):
                code, out = self.run_check(["lower.cpp", source])
                self.assertEqual(code, 1, out)
                self.assertIn(f"lower calls upper: {symbol} (from {source}.o)", out)
                self.assertIn("1 upward calls", out)

    def test_downward_calls_pass(self):
        # upper.cpp calls lower::helper(), which is the way calls may go.
        code, out = self.run_check(["lower.cpp"])
        self.assertEqual(code, 0, out)
        self.assertIn("0 upward calls", out)

    def test_an_inline_header_of_the_upper_folder_fails(self):
        upper = ("upper.cpp", "upper_above.cpp")
        code, out = self.run_check(["lower.cpp", "lower_inline.cpp"], upper=upper)
        self.assertEqual(code, 1, out)
        header = os.path.join(os.path.dirname(os.path.abspath(__file__)), "fixtures", "above",
                              "inline_upper.h")
        self.assertIn(f"lower includes upper: {header} (from lower_inline.cpp.o)", out)
        self.assertIn("1 upward calls (1 of them includes)", out)
        # Without that include the same layers pass: the upper folder's own
        # source and a header both layers' folder holds count for nothing.
        code, out = self.run_check(["lower.cpp"], upper=upper)
        self.assertEqual(code, 0, out)

    def test_an_allowed_reference_passes_for_its_layer_only(self):
        symbol = "upper::twoParameters(int, int)"
        for allowance, expected in [(f"lower: {symbol}\n", 0), (f"*: {symbol}\n", 0),
                                    (f"upper: {symbol}\n", 1)]:
            with self.subTest(allowance):
                code, out = self.run_check(["lower.cpp", "lower_two_parameters.cpp"], allowance)
                self.assertEqual(code, expected, out)

    def test_an_allowance_line_that_allows_nothing_fails(self):
        code, out = self.run_check(["lower.cpp"], "lower: upper::noParameter()\n")
        self.assertEqual(code, 1, out)
        self.assertIn("allowance.txt:2: allows lower: upper::noParameter()", out)


if __name__ == "__main__":
    CHECK = sys.argv[1]
    BUILD = sys.argv[2]
    OBJECTS = {os.path.basename(path): path for path in sys.argv[3:]}
    # With the report ctest's verdict reads (tests/harness/check_entry.py).
    sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "harness"))
    import unittest_report
    unittest_report.main(argv=sys.argv[:1])
