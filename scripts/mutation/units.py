"""What judges a fault: the ctest tests of the instrumented build (each gtest
case on its own where it can), and the data tools, whose output with the
fault is compared with what the build made (project.toml's [tools])."""

import os
import re
import shutil
import signal
import subprocess
import threading
import json
import time
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from . import config


def ctest_tests():
    out = subprocess.run(["ctest", "--test-dir", str(config.BUILD), "--show-only=json-v1"],
                         stdout=subprocess.PIPE, text=True, check=True).stdout
    tests = {}
    for t in json.loads(out)["tests"]:
        if "command" not in t:
            continue
        env, workdir = {}, str(config.BUILD)
        if any(p["name"] == "DISABLED" and p["value"] for p in t.get("properties", [])):
            continue  # world_traces: its cases run as the trace_* tests
        for p in t.get("properties", []):
            if p["name"] == "ENVIRONMENT":
                for kv in p["value"]:
                    k, _, v = kv.partition("=")
                    env[k] = v
            if p["name"] == "WORKING_DIRECTORY":
                workdir = p["value"]
        tests[t["name"]] = {"command": t["command"], "env": env, "cwd": workdir}
    return tests


# ctest runs each test through tests/harness/check_entry.py, which gives the
# verdict: "CHECKER ... -- PROGRAM ARGS", and exits CANNOT_START when the
# program cannot be started.
CANNOT_START = 126


def program(test):
    """The test's own program, past the checker's arguments."""
    command = test["command"]
    if any(part.endswith("check_entry.py") for part in command[:2]) and "--" in command:
        return command[command.index("--") + 1]
    return command[0]


def tool_command(tool, outdir, source=None):
    """A tool's command line, its placeholders filled."""
    fill = {"build": str(config.BUILD), "copy": str(config.COPY), "out": str(outdir)}
    if source is not None:
        fill["input"] = str(source)
        fill["stem"] = re.sub(tool.get("strip_from_stem", "^$"), "", source.stem)
    return [part.format(**fill) for part in tool["command"]]


def run_tool(name, outdir, env):
    """Runs a data tool into outdir (once, or once an input); returns the
    exit code, the first that is not 0."""
    tool = config.TOOLS[name]
    if "inputs" in tool:
        commands = [tool_command(tool, outdir, source)
                    for source in sorted(config.COPY.glob(tool["inputs"]))]
    else:
        commands = [tool_command(tool, outdir)]
    code = 0
    for command in commands:
        r = subprocess.run(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                           timeout=tool["timeout"])
        code = code or r.returncode
    if "scratch" in tool:
        shutil.rmtree(outdir / tool["scratch"], ignore_errors=True)
    return code


def tool_reference(name):
    """Where the instrumented build keeps what the tool made, switch off."""
    return config.BUILD / config.TOOLS[name]["reference"]


def differing_files(outdir, reference):
    names = sorted(p.name for p in outdir.iterdir() if p.is_file())
    expected = sorted(p.name for p in reference.iterdir() if p.is_file())
    differ = [n for n in sorted(set(names) ^ set(expected))]
    for n in set(names) & set(expected):
        if (outdir / n).read_bytes() != (reference / n).read_bytes():
            differ.append(n)
    return sorted(differ)


# Each test runs in a session of its own (so that a timeout ends all it
# started); the sessions still running, so that a stopped check ends them too.
_live_sessions = set()
_live_lock = threading.Lock()
_stopping = threading.Event()


class Stopped(Exception):
    """The check was stopped while a test ran: the test's outcome is no verdict."""


def end_session(pid):
    """Ends every process of the session a test began, the test's own
    children left behind included."""
    try:
        os.killpg(pid, signal.SIGKILL)
    except (ProcessLookupError, PermissionError):
        pass


def end_live_sessions():
    """Ends the sessions of the tests still running (the check is stopping)."""
    _stopping.set()
    with _live_lock:
        pids = list(_live_sessions)
    for pid in pids:
        end_session(pid)


def run_test(test, env_extra, timeout):
    env = dict(os.environ)
    env.update(test["env"])
    env.update(env_extra)
    began = time.time()
    for attempt in range(100):
        try:
            p = subprocess.Popen(test["command"], cwd=test["cwd"], env=env, stdout=subprocess.PIPE,
                                 stderr=subprocess.STDOUT, start_new_session=True)
        except OSError:
            # The test program is being relinked (a new test built beside the run): wait for it.
            time.sleep(3)
            continue
        with _live_lock:
            _live_sessions.add(p.pid)
        try:
            out, _ = p.communicate(timeout=timeout)
            if _stopping.is_set():
                raise Stopped()
            if p.returncode == CANNOT_START:
                time.sleep(3)  # as above: the checker could not start the program
                continue
            return p.returncode, time.time() - began, out[-4000:].decode(errors="replace")
        except subprocess.TimeoutExpired:
            if _stopping.is_set():
                raise Stopped()
            return "timeout", time.time() - began, ""
        finally:
            end_session(p.pid)
            p.communicate()
            with _live_lock:
                _live_sessions.discard(p.pid)
    raise RuntimeError("cannot start %s" % program(test))


def run_in_pool(jobs, one, items):
    """one(item) for every item on jobs threads. Stopped part way (Ctrl-C, or
    SIGTERM, which main turns into the same), the items not begun are dropped
    and the tests running are ended with all they started, their outcomes
    unrecorded."""
    pool = ThreadPoolExecutor(jobs)
    try:
        list(pool.map(one, items))
    except BaseException:
        pool.shutdown(wait=False, cancel_futures=True)
        end_live_sessions()
        raise
    pool.shutdown()


def gtest_cases(test):
    """The gtest cases a ctest test runs, by full name, or None when it is not
    a gtest program (or lists nothing)."""
    try:
        r = subprocess.run(test["command"] + ["--gtest_list_tests"], cwd=test["cwd"],
                           env=dict(os.environ, **test["env"]), stdout=subprocess.PIPE,
                           stderr=subprocess.DEVNULL, text=True, timeout=60)
    except subprocess.TimeoutExpired:
        return None
    if r.returncode != 0:
        return None
    cases, suite = [], None
    for line in r.stdout.splitlines():
        if not line.strip() or line.startswith("Running main()"):
            continue
        if not line.startswith(" "):
            suite = line.split("#")[0].strip()
        elif suite:
            cases.append(suite + line.split("#")[0].strip())
    return cases or None


def reach_units(tests, names):
    """What reach runs: each gtest case of a test on its own (a fault then runs
    only the cases that reach it), else the whole test, and each data tool."""
    units = {}
    for name in names:
        if name in config.TOOLS:
            units[name] = {"test": name, "filter": None}
            continue
        cases = gtest_cases(tests[name])
        if not cases or len(cases) == 1:
            units[name] = {"test": name, "filter": None}
            continue
        for case in cases:
            units[name + "/" + case] = {"test": name, "filter": case}
    return units


def unit_command(test, unit):
    if not unit.get("filter"):
        return test
    return dict(test, command=test["command"] + ["--gtest_filter=" + unit["filter"]])


def runnable_tests(tests):
    """The ctest tests reach runs: built, and not of those project.toml leaves out."""
    return sorted(n for n, t in tests.items() if Path(program(t)).exists()
                  and not re.search(config.NEVER_RUN, n))
