"""Starts the Orca screen reader as `orca --debug-file LOG` does, with two differences that a test
needs: the log is written a line at a time, so that what Orca speaks can be read while it runs;
and another Orca of the same user elsewhere on the machine does not keep this one from starting
(Orca looks for one with pgrep, across sessions), although this one is alone in a D-Bus session
of its own.

    orca_launcher.py LOG
"""
import sys

ORCA = "/usr/bin/orca"

log = sys.argv[1]
sys.argv = [ORCA]

from orca import debug  # noqa: E402  (Orca's own modules, as its start script imports them)

debug.debugLevel = debug.LEVEL_ALL
debug.eventDebugLevel = debug.LEVEL_OFF
debug.debugFile = open(log, "w", buffering=1, encoding="utf-8")

script = {"__name__": "orca_launcher", "__file__": ORCA}
with open(ORCA, encoding="utf-8") as source:
    exec(compile(source.read(), ORCA, "exec"), script)
script["otherOrcas"] = lambda: []
sys.exit(script["main"]())
