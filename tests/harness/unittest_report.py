"""Python's unittest with the report tests/harness/check_entry.py reads: the
same shape as gtest's XML report, written to the file QUORLS_TEST_REPORT
names once every test has run. Used as unittest's command line,

    python3 unittest_report.py [unittest's arguments]   (-v, discover ...)

or, by a test module that reads arguments of its own, in place of
unittest.main: unittest_report.main(argv=...)."""
import os
import sys
import unittest
from xml.sax.saxutils import quoteattr


class ReportingResult(unittest.TextTestResult):
    def __init__(self, *args, **kwargs):
        super().__init__(*args, **kwargs)
        self.outcomes = []  # (test id, "passed" / "failed" / "skipped", detail)

    def _note(self, test, outcome, detail=""):
        self.outcomes.append((test.id(), outcome, detail))

    def addSuccess(self, test):
        super().addSuccess(test)
        self._note(test, "passed")

    def addExpectedFailure(self, test, err):
        super().addExpectedFailure(test, err)
        self._note(test, "passed")

    def addFailure(self, test, err):
        super().addFailure(test, err)
        self._note(test, "failed", self._exc_info_to_string(err, test))

    def addError(self, test, err):
        super().addError(test, err)
        self._note(test, "failed", self._exc_info_to_string(err, test))

    def addUnexpectedSuccess(self, test):
        super().addUnexpectedSuccess(test)
        self._note(test, "failed", "passed, though expected to fail")

    def addSkip(self, test, reason):
        super().addSkip(test, reason)
        self._note(test, "skipped", reason)

    def addSubTest(self, test, subtest, err):
        super().addSubTest(test, subtest, err)
        if err is not None:
            self._note(test, "failed", self._exc_info_to_string(err, subtest))


def write_report(path, outcomes):
    # A test with failed subtests has a line for each and one for its end:
    # one case, failed if any line says so.
    cases = {}
    for test_id, outcome, detail in outcomes:
        kept = cases.setdefault(test_id, (outcome, detail))
        if outcome == "failed" and kept[0] != "failed":
            cases[test_id] = (outcome, detail)
    failures = sum(outcome == "failed" for outcome, _ in cases.values())
    skipped = sum(outcome == "skipped" for outcome, _ in cases.values())
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             f'<testsuites tests="{len(cases)}" failures="{failures}" errors="0" '
             f'skipped="{skipped}">', '  <testsuite name="unittest">']
    for test_id, (outcome, detail) in cases.items():
        classname, _, name = test_id.rpartition(".")
        result = "skipped" if outcome == "skipped" else "completed"
        lines.append(f'    <testcase classname={quoteattr(classname)} name={quoteattr(name)} '
                     f'status="run" result="{result}">')
        if outcome == "failed":
            lines.append(f"      <failure message={quoteattr(detail)}/>")
        lines.append("    </testcase>")
    lines += ["  </testsuite>", "</testsuites>", ""]
    with open(path, "w") as f:
        f.write("\n".join(lines))


class ReportingRunner(unittest.TextTestRunner):
    resultclass = ReportingResult

    def run(self, test):
        result = super().run(test)
        path = os.environ.get("QUORLS_TEST_REPORT")
        if path:
            write_report(path, result.outcomes)
        return result


def main(argv=None, module="__main__"):
    unittest.main(module=module, argv=argv, testRunner=ReportingRunner)


if __name__ == "__main__":
    # As `python3 -m unittest` would, the modules named are found from the
    # working folder.
    sys.path.insert(0, os.getcwd())
    main(argv=["unittest"] + sys.argv[1:], module=None)
