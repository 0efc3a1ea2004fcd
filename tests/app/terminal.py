"""Runs a command in a terminal of its own, and closes that terminal as a person closes its window:
terminal.py COMMAND...

The command's standard input, output and error are a new pseudo-terminal, its controlling terminal, as a program
started from a terminal window has them. What it writes there is passed on to this script's standard error.
On SIGUSR1 the terminal's master side is closed: the kernel hangs the terminal up, sends SIGHUP to the command, and
every write to it fails from then on. On SIGUSR2 the command is sent SIGHUP first, as some terminal windows do
before they close, and then the terminal is closed as on SIGUSR1.
Exits with the command's status, or 128 and the signal that ended it."""

import os
import pty
import select
import signal
import sys

closing = False
warning = False


def close_terminal(number, frame):
    global closing, warning
    closing = True
    warning = number == signal.SIGUSR2


signal.signal(signal.SIGUSR1, close_terminal)
signal.signal(signal.SIGUSR2, close_terminal)
child, master = pty.fork()
if child == 0:
    # Python ignores these for itself; the command is started with them as a shell leaves them.
    for number in (signal.SIGPIPE, signal.SIGXFSZ, signal.SIGUSR1, signal.SIGUSR2):
        signal.signal(number, signal.SIG_DFL)
    try:
        os.execvp(sys.argv[1], sys.argv[1:])
    finally:
        os._exit(127)

while master is not None:
    if closing:
        if warning:
            os.kill(child, signal.SIGHUP)
        os.close(master)
        master = None
        break
    try:
        ready, _, _ = select.select([master], [], [], 0.05)
        if ready:
            said = os.read(master, 65536)
            if not said:
                break
            os.write(sys.stderr.fileno(), said.replace(b"\r\n", b"\n"))
    except InterruptedError:
        continue
    except OSError:
        # The command closed its end, and nothing more can come.
        break

while True:
    try:
        _, status = os.waitpid(child, 0)
        break
    except InterruptedError:
        continue
code = os.waitstatus_to_exitcode(status)
sys.exit(code if code >= 0 else 128 - code)
