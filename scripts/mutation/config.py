"""The project's knowledge (project.toml) and the check's own paths."""

import tomllib
from pathlib import Path

PACKAGE = Path(__file__).resolve().parent
ROOT = PACKAGE.parent.parent
PROJECT = tomllib.loads((PACKAGE / "project.toml").read_text())

WORK = ROOT / PROJECT["work"]
COPY = WORK / "src"
BUILD = WORK / "build"
SITES = WORK / "sites.tsv"
REACH = WORK / "reach.json"
RESULTS = WORK / "results.tsv"
LOGS = WORK / "logs"
# What every source of the copy includes first: the number of sites, then
# the switch itself (SWITCH_HEADER, a file of this package).
HEADER = WORK / "Mutant.h"
SWITCH_HEADER = PACKAGE / "Mutant.h"
NORMAL_BUILD = ROOT / PROJECT["normal_build"]

DEFAULT_FOLDERS = list(PROJECT["folders"])
TOOLS = PROJECT["tools"]
SWITCH = PROJECT["switch"]
SLOW_SECONDS = PROJECT["tests"]["slow_seconds"]
DEFAULT_BUDGET = PROJECT["tests"]["budget_seconds"]
CHEAP_SECONDS = PROJECT["tests"]["cheap_seconds"]
NEVER_RUN = PROJECT["tests"]["never_run"]
BUILD_TARGETS = set(PROJECT["build"]["targets"])
BUILD_LEAVE_OUT = set(PROJECT["build"]["leave_out"])
EXIT_TABLE = PROJECT["exit_table"]
SURVIVORS_LIST = ROOT / PROJECT["survivors_list"]
SURVIVORS_LINES = ROOT / PROJECT["survivors_lines"]
CCACHE_BASEDIR = PROJECT["ccache_basedir"]
