"""Runs one ctest entry and gives its verdict from the report the run leaves,
never from its exit code alone: a process that ends early (an _exit or a
quick_exit in the code under test, an exit before main or in a static
destructor after a failure, a fork whose parent leaves) exits 0 all the
same, with some of its cases never run or never counted.

    check_entry.py --name ENTRY --reports FOLDER [--case SUITE.CASE]...
                   [--may-skip] [--kind gtest|unittest|libfuzzer|exit-code]
                   [--time-limit SECONDS] -- COMMAND...

gtest (the default): the command is a test binary, given
--gtest_output=xml:<a file of this run's own in FOLDER>. The entry passes
when that report is whole and lists at least one case, every one of them
run and passed, and the process then exited 0. With --case, the report
must list exactly the cases named. A skipped case fails the entry, unless
--may-skip, when a report whose cases all passed or skipped exits 77 (the
entry's SKIP_RETURN_CODE) for a skip. A case that expects the process to
end in it (harness::processMayEndHere, tests/harness/TestMain.cpp) leaves
a report of its own kind, <ended-in-its-case>, accepted only for an entry
that runs that case alone.

unittest: the command is tests/harness/unittest_report.py, which writes the
same kind of report for Python's unittest (its path in QUORLS_TEST_REPORT).

libfuzzer: a fuzz target has no report file; its closing "Done N runs"
line, with N at least 1, stands for one, and the exit code must be 0.

exit-code: for a check that runs nothing of the game's (a script reading
the build), whose exit code is its verdict.

The entry's processes end with it: the command runs in a session of its
own under this process, which adopts whatever the command leaves behind
(a child subreaper); once the command has ended, or run past the time
limit, every process left is ended. A gtest entry fails, and is ended, as
soon as one of its processes runs on after its parent has ended (a fork
whose parent exits): whoever waited for that parent could wait for ever."""
import argparse
import ctypes
import os
import re
import signal
import subprocess
import sys
import threading
import time
import xml.etree.ElementTree as ElementTree

SKIPPED = 77
CANNOT_START = 126  # the command could not be started (being relinked, say)
ORPHAN_LOOK = 0.5
PR_SET_PDEATHSIG = 1
PR_SET_CHILD_SUBREAPER = 36


def say(text):
    sys.stdout.write(f"check_entry: {text}\n")
    sys.stdout.flush()


def become_subreaper():
    """Adopts what the entry leaves, and ends with ctest: a ctest stopped
    part way (Ctrl-C) leaves its tests running, and the processes they
    began would outlive it."""
    parent = os.getppid()
    libc = ctypes.CDLL(None, use_errno=True)
    if libc.prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0) != 0 or \
            libc.prctl(PR_SET_PDEATHSIG, signal.SIGTERM, 0, 0, 0) != 0:
        raise SystemExit(f"check_entry: cannot adopt the entry's processes "
                         f"(errno {ctypes.get_errno()})")
    if os.getppid() != parent:
        raise SystemExit("check_entry: ctest ended before the entry began")


def processes():
    """Every process's parent and state, from /proc."""
    parents, states = {}, {}
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat") as f:
                stat = f.read()
        except OSError:
            continue
        # "pid (name) state ppid ...": the name may hold spaces or brackets.
        fields = stat[stat.rfind(")") + 2:].split()
        parents[int(entry)], states[int(entry)] = int(fields[1]), fields[0]
    return parents, states


def descendants():
    """The processes below this one, each with its state."""
    parents, states = processes()
    below, frontier = set(), {os.getpid()}
    while frontier:
        frontier = {pid for pid, parent in parents.items() if parent in frontier} - below
        below |= frontier
    return {pid: states[pid] for pid in below}


def reap():
    try:
        while os.waitpid(-1, os.WNOHANG) != (0, 0):
            pass
    except ChildProcessError:
        pass


def signal_all(pids, signum):
    for pid in pids:
        try:
            os.kill(pid, signum)
        except ProcessLookupError:
            pass


def living():
    reap()
    return [pid for pid, state in descendants().items() if state != "Z"]


def end_the_rest():
    """Ends every process left below this one and reaps them; how many
    were still running. Each is asked to end first (an X server then
    takes its lock file away), and killed if it has not after a while."""
    left = living()
    signal_all(left, signal.SIGTERM)
    for _ in range(100):
        if not living():
            break
        time.sleep(0.05)
    while True:
        signal_all(descendants(), signal.SIGKILL)
        try:
            os.waitpid(-1, 0)
        except ChildProcessError:
            return len(left)


def adopted(command_pid):
    """The processes of the entry that ran on after their parent ended (this
    process adopted them), as "pid command" lines. An adopted process that
    has ended already is reaped."""
    parents, states = processes()
    found = []
    for pid, parent in parents.items():
        if parent != os.getpid() or pid == command_pid:
            continue
        if states[pid] == "Z":
            os.waitpid(pid, os.WNOHANG)
            continue
        try:
            with open(f"/proc/{pid}/cmdline", "rb") as f:
                line = f.read().replace(b"\0", b" ").decode(errors="replace")
            found.append(f"{pid} {line}")
        except OSError:
            pass
    return found


def run(command, time_limit, capture, watch_orphans):
    """Runs the command; its exit code (None when it was ended), how many
    processes it left, its output when captured, and why it was ended."""
    started = []

    def stop(signum, _frame):
        if started:
            os.killpg(started[0].pid, signal.SIGTERM)
        end_the_rest()
        raise SystemExit(f"check_entry: stopped by signal {signum}")

    # Before the start: a stop that comes at once must still end it.
    for signum in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
        signal.signal(signum, stop)
    try:
        process = subprocess.Popen(command, start_new_session=True,
                                   stdout=subprocess.PIPE if capture else None,
                                   stderr=subprocess.STDOUT if capture else None)
    except OSError as error:
        say(f"FAILED: cannot start {command[0]}: {error}")
        sys.exit(CANNOT_START)
    started.append(process)
    output = []

    def relay():
        for line in iter(process.stdout.readline, b""):
            sys.stdout.buffer.write(line)
            sys.stdout.flush()
            output.append(line.decode(errors="replace"))

    reader = threading.Thread(target=relay, daemon=True) if capture else None
    if reader:
        reader.start()

    # A process that runs on after its parent has ended (a fork whose parent
    # exits) could hold the pipe its grandparent waits on, or run the cases
    # on by itself: looked for every ORPHAN_LOOK seconds while the entry runs.
    # Only one seen at two looks in a row counts: a child whose parent ends
    # as it is itself ending is adopted for the moment it takes to end.
    deadline, ended = time.monotonic() + time_limit, None
    seen_before = set()
    while ended is None:
        left_time = deadline - time.monotonic()
        try:
            code = process.wait(timeout=min(ORPHAN_LOOK, left_time) if watch_orphans else left_time)
            break
        except subprocess.TimeoutExpired:
            pass
        seen = set(adopted(process.pid)) if watch_orphans else set()
        orphans = sorted(seen & seen_before)
        seen_before = seen
        if orphans:
            ended = "processes ran on after their parent ended:\n  " + "\n  ".join(orphans)
        elif time.monotonic() >= deadline:
            ended = f"still running after {time_limit:g} s"
    if ended:
        # The end of its group first, so that a wrapper (xvfb-run) tidies up.
        os.killpg(process.pid, signal.SIGTERM)
        try:
            process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            pass
        code = None
    left = end_the_rest()
    if reader:
        reader.join()
    return code, left, "".join(output), ended


def gtest_problems(report, cases, may_skip):
    """What the report lacks for a pass, and whether it reports a skip."""
    if not os.path.exists(report):
        return ["no report: the process ended before its cases were over"], False
    try:
        root = ElementTree.parse(report).getroot()
    except ElementTree.ParseError as error:
        return [f"the report is not whole ({error})"], False
    if root.tag == "ended-in-its-case":
        name = root.get("name")
        if cases != [name]:
            return [f"{name} ended the process, which only a case run alone may do"], False
        if root.get("cases-before") != "0":
            return [f"{name} ended the process after other cases"], False
        return [], False
    if root.tag != "testsuites":
        return [f"the report is not a test report ({root.tag})"], False
    problems, seen, skipped = [], [], False
    for case in root.iter("testcase"):
        name = f"{case.get('classname')}.{case.get('name')}"
        seen.append(name)
        if case.find("failure") is not None or case.find("error") is not None:
            problems.append(f"{name} failed")
        elif case.get("result") == "skipped" or case.find("skipped") is not None:
            skipped = True
            if not may_skip:
                problems.append(f"{name} skipped, where no case may skip")
        elif case.get("status") != "run" or case.get("result", "completed") != "completed":
            problems.append(f"{name} did not run to its end "
                            f"({case.get('status')}, {case.get('result')})")
    if str(len(seen)) != root.get("tests"):
        problems.append(f"the report counts {root.get('tests')} cases and lists {len(seen)}")
    for count in ("failures", "errors"):
        if root.get(count, "0") != "0":
            problems.append(f"the report counts {root.get(count)} {count}")
    if not seen:
        problems.append("no case ran (a filter that names none?)")
    if cases and sorted(seen) != sorted(cases):
        problems.append(f"the cases run were {seen or 'none'}, not {cases}")
    return problems, skipped


def libfuzzer_problems(output):
    done = re.findall(r"^Done (\d+) runs in ", output, re.MULTILINE)
    if not done:
        return ["no closing \"Done N runs\" line: the run ended early"]
    if int(done[-1]) < 1:
        return ["no input ran"]
    return []


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--name", required=True)
    parser.add_argument("--reports")
    parser.add_argument("--case", action="append", default=[])
    parser.add_argument("--may-skip", action="store_true")
    parser.add_argument("--kind", choices=("gtest", "unittest", "libfuzzer", "exit-code"), default="gtest")
    parser.add_argument("--time-limit", type=float, default=290)
    parser.add_argument("command", nargs=argparse.REMAINDER)
    args = parser.parse_args()
    command = args.command[1:] if args.command[:1] == ["--"] else args.command
    if not command:
        parser.error("no command")
    if "--gtest_list_tests" in command:
        os.execvp(command[0], command)  # a listing (the mutation check's), not a run

    report = None
    if args.kind in ("gtest", "unittest"):
        if not args.reports:
            parser.error("--reports is needed for a report")
        os.makedirs(args.reports, exist_ok=True)
        # A case's name may hold a "/" (a parameterised case's).
        own = args.name.replace("/", "_")
        report = os.path.join(args.reports, f"{own}.{os.getpid()}.xml")
        if os.path.exists(report):
            os.remove(report)  # this run's own name: a reused pid's stale report
        if args.kind == "gtest":
            command = command + [f"--gtest_output=xml:{report}"]
        else:
            os.environ["QUORLS_TEST_REPORT"] = report

    become_subreaper()
    code, left, output, ended = run(command, args.time_limit, capture=args.kind == "libfuzzer",
                                    watch_orphans=args.kind == "gtest")

    problems, skipped = [], False
    if ended:
        problems.append(f"ended: {ended}")
    elif code != 0:
        problems.append(f"exit code {code}")
    if left:
        say(f"{left} process(es) of {args.name} still ran after it: ended")
    if args.kind == "libfuzzer":
        problems += libfuzzer_problems(output)
    elif report:
        found, skipped = gtest_problems(report, args.case, args.may_skip)
        problems += found
        if os.path.exists(report):
            os.remove(report)
    if problems:
        for problem in problems:
            say(f"FAILED {args.name}: {problem}")
        return 1
    if skipped:
        say(f"{args.name}: skipped")
        return SKIPPED
    return 0


if __name__ == "__main__":
    sys.exit(main())
