"""A desktop for a screen-reader test, started and ended by one process: a fresh Xvfb with the
openbox window manager, a D-Bus session with at-spi2-core's accessibility bus, speech-dispatcher
with its dummy output module (ALSA's null device underneath), and Orca logging what it speaks.
HOME and the XDG folders lie in a temporary folder that goes with the session, so nothing is
written outside it; every process the session starts is ended when it ends."""
import os
import re
import shutil
import signal
import subprocess
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
PYTHON = "/usr/bin/python3"  # Debian's, with Orca's modules and pyatspi


class SessionError(Exception):
    """The desktop could not be set up, or a part of it died: another try may succeed."""


def wait_for(condition, timeout, what, step=0.05):
    """Polls until condition() is true; SessionError after timeout seconds."""
    deadline = time.monotonic() + timeout
    while True:
        result = condition()
        if result:
            return result
        if time.monotonic() > deadline:
            raise SessionError("timed out after %g s waiting for %s" % (timeout, what))
        time.sleep(step)


class Utterance:
    """One line of Orca's log that a user would perceive: speech or a braille line, with what
    caused it (an event such as object:text-caret-moved, or a key Orca echoed)."""

    def __init__(self, kind, text, cause):
        self.kind, self.text, self.cause = kind, text, cause
        self.shown = text  # of a braille line: the part on the display, the cursor marked

    @property
    def echo(self):
        return self.cause is not None and self.cause.startswith("key ")

    def __repr__(self):
        return "%s %r (%s)" % (self.kind, self.text, self.cause)


class OrcaLog:
    """Orca's debug log, read as it grows."""

    BLOCK = re.compile(r"^vvvvv PROCESS (?:OBJECT EVENT (\S+)|ATSPI_KEY_(PRESSED|RELEASED)_EVENT: '(.*)' \(\d+\)) vvvvv")
    SPEECH = re.compile(r"SPEECH OUTPUT: '(.*)'\s*(?:voice=\S+\s*)?\{.*\}\s*$")
    BRAILLE = re.compile(r"BRAILLE LINE:  '(.*)'$")
    VISIBLE = re.compile(r"VISIBLE:  '(.*)', cursor=(\d+)$")

    def __init__(self, path):
        self.path = path
        self.offset = 0
        self.partial = ""
        self.cause = None
        self.entries = []  # Utterance, or ("released", key)
        self.lines = []

    def poll(self):
        try:
            with open(self.path, encoding="utf-8", errors="replace") as log:
                log.seek(self.offset)
                chunk = log.read()
                self.offset = log.tell()
        except FileNotFoundError:
            return
        text = self.partial + chunk
        lines = text.split("\n")
        self.partial = lines.pop()
        for line in lines:
            self.lines.append(line)
            self._parse(line)

    def _parse(self, line):
        block = self.BLOCK.match(line)
        if block:
            event, key_kind, key = block.groups()
            if event:
                self.cause = event
            elif key_kind == "PRESSED":
                self.cause = "key " + key
            else:
                self.cause = None
                self.entries.append(("released", key))
            return
        if line.startswith("^^^^^ PROCESS"):
            self.cause = None
            return
        speech = self.SPEECH.search(line)
        if speech:
            self.entries.append(Utterance("speech", speech.group(1), self.cause))
            return
        braille = self.BRAILLE.search(line)
        if braille:
            self.entries.append(Utterance("braille", braille.group(1), self.cause))
            return
        visible = self.VISIBLE.search(line)
        if visible and self.entries and not isinstance(self.entries[-1], tuple) and self.entries[-1].kind == "braille":
            # The display's cells, with the cursor's cell (counted from 1) in brackets.
            cells, cursor = visible.group(1), int(visible.group(2))
            if 0 < cursor <= len(cells):
                cells = cells[:cursor - 1] + "[" + cells[cursor - 1] + "]" + cells[cursor:]
            self.entries[-1].shown = cells

    def contains(self, text):
        self.poll()
        return any(text in line for line in self.lines)

    def mark(self):
        self.poll()
        return len(self.entries)

    def since(self, mark):
        self.poll()
        return self.entries[mark:]


class Session:
    """The desktop; use as a context manager. language: "en" or "de" (Orca's own language)."""

    def __init__(self, language="en"):
        self.language = language
        self.work = tempfile.mkdtemp(prefix="tavik-orca-")
        self.processes = []  # (name, Popen), in start order
        self.env = {}
        self.orca = None
        self.log = None

    def __enter__(self):
        try:
            self._start()
        except BaseException:
            self.close()
            raise
        return self

    def __exit__(self, *exc):
        self.close()

    def path(self, *parts):
        return os.path.join(self.work, *parts)

    # Set-up

    def _start(self):
        for folder in ("home", "config", "data", "cache", "state", "run", "logs", "speechd"):
            os.makedirs(self.path(folder), mode=0o700, exist_ok=True)
        env = {key: value for key, value in os.environ.items()
               if not key.startswith(("QT_", "DBUS_", "XDG_", "AT_SPI", "SPEECHD", "LC_", "LANG", "NO_AT_BRIDGE"))}
        env.update({
            "HOME": self.path("home"), "XDG_CONFIG_HOME": self.path("config"), "XDG_DATA_HOME": self.path("data"),
            "XDG_CACHE_HOME": self.path("cache"), "XDG_STATE_HOME": self.path("state"),
            "XDG_RUNTIME_DIR": self.path("run"), "GSETTINGS_BACKEND": "memory", "LANG": "C.UTF-8",
            "SPEECHD_ADDRESS": "unix_socket:" + self.path("run", "speechd.sock"),
        })
        if self.language != "en":
            env["LANGUAGE"] = self.language
        self.env = env
        # ALSA's null device: the dummy module opens audio, and the machine may have none.
        with open(self.path("home", ".asoundrc"), "w") as rc:
            rc.write("pcm.!default { type null }\n")
        with open(self.path("speechd", "speechd.conf"), "w") as conf:
            conf.write('LogLevel 3\nAudioOutputMethod "alsa"\nAddModule "dummy" "sd_dummy" ""\n'
                       "DefaultModule dummy\n")
        self._start_x()
        self._start_dbus()
        self._spawn("openbox", ["openbox", "--sm-disable"])
        self._spawn("at-spi-bus-launcher", ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
        wait_for(self._a11y_bus_up, 20, "the accessibility bus")
        self._spawn("speech-dispatcher", ["speech-dispatcher", "-s", "-t", "0", "-C", self.path("speechd"),
                                          "-S", self.path("run", "speechd.sock"), "-L", self.path("logs"),
                                          "-c", "unix_socket"])
        wait_for(lambda: os.path.exists(self.path("run", "speechd.sock")), 20, "speech-dispatcher's socket")
        self._start_orca()

    def _start_x(self):
        read, write = os.pipe()
        self._spawn("Xvfb", ["Xvfb", "-displayfd", str(write), "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
                    pass_fds=(write,))
        os.close(write)
        display = b""
        deadline = time.monotonic() + 20
        os.set_blocking(read, False)
        while not display.endswith(b"\n"):
            try:
                display += os.read(read, 16)
            except BlockingIOError:
                if time.monotonic() > deadline:
                    os.close(read)
                    raise SessionError("Xvfb did not start")
                self._check_alive()
                time.sleep(0.05)
        os.close(read)
        self.env["DISPLAY"] = ":" + display.decode().strip()

    def _start_dbus(self):
        address = "unix:path=" + self.path("run", "bus")
        self._spawn("dbus-daemon", ["dbus-daemon", "--session", "--nofork", "--nopidfile", "--nosyslog",
                                    "--address=" + address])
        wait_for(lambda: os.path.exists(self.path("run", "bus")), 20, "the session bus")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address

    def _a11y_bus_up(self):
        # Asked of the bus itself: a call to org.a11y.Bus would have D-Bus start a launcher of its own.
        self._check_alive()
        reply = subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
                                "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner", "string:org.a11y.Bus"],
                               env=self.env, capture_output=True, timeout=10)
        return reply.returncode == 0 and b"boolean true" in reply.stdout

    def _start_orca(self, attempts=3):
        """Orca can be slow to start on a busy machine, and now and then does not come up at all:
        it is started again, up to `attempts` times in all."""
        for attempt in range(attempts):
            log = self.path("logs", "orca-%d.log" % attempt)
            self.orca = self._spawn("orca", [PYTHON, os.path.join(HERE, "orca_launcher.py"), log])
            self.log = OrcaLog(log)
            try:
                # Initialised, and its greeting handed to speech-dispatcher: speech works.
                wait_for(lambda: self._orca_alive() and self.log.contains("ORCA: Initialized")
                         and self.log.contains("SPEECH DISPATCHER: Speaking"), 30, "Orca to start")
                return
            except SessionError:
                self._end("orca", self.orca)
                if attempt + 1 == attempts:
                    raise

    def _orca_alive(self):
        if self.orca.poll() is not None:
            raise SessionError("Orca ended with exit code %s" % self.orca.returncode)
        return True

    def _spawn(self, name, argv, **kwargs):
        out = open(self.path("logs", name + ".out"), "ab")
        try:
            process = subprocess.Popen(argv, env=self.env, stdin=subprocess.DEVNULL, stdout=out, stderr=out,
                                       start_new_session=True, **kwargs)
        finally:
            out.close()
        self.processes.append((name, process))
        return process

    def _check_alive(self):
        for name, process in self.processes:
            if name not in ("program",) and process.poll() is not None:
                raise SessionError("%s ended with exit code %s" % (name, process.returncode))

    # Use

    def launch(self, argv):
        """Starts a program on the desktop."""
        self._check_alive()
        return self._spawn("program", argv)

    def run(self, argv, timeout=15):
        """Runs a command of the desktop (xdotool) to its end."""
        self._check_alive()
        try:
            done = subprocess.run(argv, env=self.env, capture_output=True, timeout=timeout)
        except subprocess.TimeoutExpired:
            raise SessionError("%s did not end within %g s" % (" ".join(argv), timeout))
        if done.returncode != 0:
            raise SessionError("%s failed: %s" % (" ".join(argv), done.stderr.decode(errors="replace").strip()))
        return done.stdout.decode(errors="replace")

    def end_program(self, process):
        self._end("program", process)

    # Tear-down

    def _end(self, name, process, grace=5):
        if process.poll() is None:
            try:
                os.killpg(process.pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
            try:
                process.wait(grace)
            except subprocess.TimeoutExpired:
                try:
                    os.killpg(process.pid, signal.SIGKILL)
                except ProcessLookupError:
                    pass
                process.wait()
        else:
            # Its children, in the group it led, go with it.
            try:
                os.killpg(process.pid, signal.SIGKILL)
            except (ProcessLookupError, PermissionError):
                pass
        self.processes = [(n, p) for n, p in self.processes if p is not process]

    def close(self):
        # The programs and Orca first (Orca says goodbye over speech-dispatcher), the desktop last.
        for name, process in reversed(list(self.processes)):
            self._end(name, process)
        if os.environ.get("TAVIK_KEEP_ORCA_SESSION"):
            print("The session's folder is kept: " + self.work)
        else:
            shutil.rmtree(self.work, ignore_errors=True)
