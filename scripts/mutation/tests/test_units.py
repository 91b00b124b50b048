"""Running a test: what it started ends with it, whether it ended, ran out
of time, or the check was stopped while it ran."""

import os
import shutil
import signal
import subprocess
import tempfile
import threading
import time
import unittest
from pathlib import Path
from unittest import mock

from .. import units


def ended(pid):
    """True once the process is gone (or a zombie no one has reaped yet)."""
    try:
        return Path("/proc/%d/stat" % pid).read_text().split(") ", 1)[1].startswith("Z")
    except FileNotFoundError:
        return True


def wait_for_file(path):
    for _ in range(3000):
        if path.exists() and path.read_text().strip():
            return int(path.read_text())
        time.sleep(0.01)
    raise AssertionError("the test never wrote %s" % path)


class LeftBehind(unittest.TestCase):
    def setUp(self):
        self.folder = Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, self.folder)  # after tearDown has ended the test's child
        self.pidfile = self.folder / "pid"

    def tearDown(self):
        units._stopping.clear()
        if self.pidfile.exists():
            units.end_session(wait_for_file(self.pidfile))

    def command_of(self, script):
        return {"command": ["sh", "-c", script % self.pidfile], "env": {}, "cwd": str(self.folder)}

    def assertEnds(self, pid):
        for _ in range(3000):  # ends as soon as it is gone; the bound only ends a failure
            if ended(pid):
                return
            time.sleep(0.01)
        self.fail("process %d outlived its test" % pid)

    def test_a_child_left_by_a_test_that_ended_is_ended(self):
        code, _, _ = units.run_test(self.command_of("sleep 30 >/dev/null 2>&1 & echo $! > %s"), {}, 60)
        self.assertEqual(code, 0)
        self.assertEnds(wait_for_file(self.pidfile))

    def test_a_test_out_of_time_is_ended_with_its_children(self):
        # The time limit runs from the moment the test's child exists: its
        # start waits for the pid the test writes, however slow the machine.
        pidfile = self.pidfile

        class StartedPopen(subprocess.Popen):
            def __init__(self, *args, **kwargs):
                super().__init__(*args, **kwargs)
                wait_for_file(pidfile)

        with mock.patch.object(units.subprocess, "Popen", StartedPopen):
            code, _, _ = units.run_test(self.command_of("sleep 30 >/dev/null 2>&1 & echo $! > %s; wait"), {}, 0.5)
        self.assertEqual(code, "timeout")
        self.assertEnds(wait_for_file(self.pidfile))

    def test_a_stopped_check_ends_its_tests_and_records_nothing(self):
        recorded = []

        def one(item):
            if item == "stop":
                wait_for_file(self.pidfile)
                os.kill(os.getpid(), signal.SIGINT)  # as Ctrl-C
                return
            if item == "long":
                units.run_test(self.command_of("sleep 30 >/dev/null 2>&1 & echo $! > %s; wait"), {}, 20)
            else:
                units._stopping.wait(5)
            recorded.append(item)

        with self.assertRaises(KeyboardInterrupt):
            units.run_in_pool(2, one, ["long", "stop"] + ["later"] * 50)
        self.assertEnds(wait_for_file(self.pidfile))
        for thread in threading.enumerate():
            if thread is not threading.current_thread() and thread.name.startswith("ThreadPoolExecutor"):
                thread.join()
        self.assertNotIn("long", recorded)
        self.assertLessEqual(recorded.count("later"), 1)  # the one begun before the stop


if __name__ == "__main__":
    unittest.main()
