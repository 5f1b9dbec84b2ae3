#!/usr/bin/env python3
"""Start-up of the handbook against a bare Qt Widgets window, side by side.

Builds the bare window (a main window with a tab bar and a table) and a small probe that is
preloaded into both programs; the probe notes when the first paint is done and the peak RSS
then. The two programs start alternately, each ROUNDS times, under Xvfb when it is installed
(else on the offscreen platform), with a fresh settings folder so the handbook opens its first
category; with --settings the folder holds the settings a closed window leaves behind (the same
first category, a saved window placement), the start players meet every day; with --both each
program starts both ways in every round, so the two kinds share the run's conditions (the bare
window's first paint scatters by a quarter from run to run on a shared machine). Prints medians.

    python3 bench/startup/startup_bench.py [--program build/dev/program/tarnvale-handbook] [--rounds 15]
                                           [--settings | --both]

--program may be given more than once (say, a build before and after a change): every program
starts in turn with the bare window, in the same run. A program runs in its own folder, where
its content folders lie.
"""

import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, '..', '..'))


def qt_flags():
    out = subprocess.run(['pkg-config', '--cflags', '--libs', 'Qt6Widgets'], check=True,
                         capture_output=True, text=True).stdout.split()
    return out


def build(work):
    flags = qt_flags()
    bare = os.path.join(work, 'bare-window')
    probe = os.path.join(work, 'first_paint_probe.so')
    subprocess.run(['g++', '-std=c++20', '-O2', '-fPIC', os.path.join(HERE, 'bare_window.cpp'), '-o', bare]
                   + flags, check=True)
    subprocess.run(['g++', '-std=c++20', '-O2', '-fPIC', '-shared', os.path.join(HERE, 'first_paint_probe.cpp'),
                    '-o', probe] + flags, check=True)
    return bare, probe


# What the handbook's settings file holds after a window on the first category was closed.
STORED_SETTINGS = """[ZTQ_Skills]
Param1=0
MobMapStretch=0
[MainFormFormState]
Maximized=0
Left=112
Top=109
Right=912
Bottom=659
Saved=1
"""


def start_once(program, probe, work, env_base, settings=False):
    out = os.path.join(work, 'probe.out')
    if os.path.exists(out):
        os.remove(out)
    env = dict(env_base, LD_PRELOAD=probe, STARTUP_PROBE_OUT=out)
    config = tempfile.mkdtemp(dir=work)
    env['XDG_CONFIG_HOME'] = config
    env['HOME'] = config
    if settings:
        with open(os.path.join(config, 'Quillon.conf'), 'w', newline='\r\n') as f:
            f.write(STORED_SETTINGS)
    start = time.time_ns()
    proc = subprocess.run([program], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=60,
                          cwd=os.path.dirname(program))
    shutil.rmtree(config, ignore_errors=True)
    if not os.path.exists(out):
        raise SystemExit(f'{program}: no first paint noted (exit code {proc.returncode})')
    painted, rss = open(out).read().split()
    return (int(painted) - start) / 1e6, int(rss) / 1024


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('--program', action='append')
    parser.add_argument('--rounds', type=int, default=15)
    parser.add_argument('--settings', action='store_true', help='start with stored settings')
    parser.add_argument('--both', action='store_true', help='start each program both ways in every round')
    parser.add_argument('--inner', action='store_true', help=argparse.SUPPRESS)
    args = parser.parse_args()
    programs = [os.path.abspath(p) for p in
                (args.program or [os.path.join(ROOT, 'build', 'dev', 'program', 'tarnvale-handbook')])]

    if not args.inner and shutil.which('xvfb-run') and not os.environ.get('DISPLAY'):
        cmd = ['xvfb-run', '-a', '-s', '-screen 0 1024x768x24', sys.executable, os.path.abspath(__file__),
               '--inner', '--rounds', str(args.rounds)]
        for program in programs:
            cmd += ['--program', program]
        if args.settings:
            cmd.append('--settings')
        if args.both:
            cmd.append('--both')
        return subprocess.call(cmd)

    env = dict(os.environ)
    if not env.get('DISPLAY'):
        env['QT_QPA_PLATFORM'] = 'offscreen'
    platform = env.get('QT_QPA_PLATFORM', 'xcb (Xvfb)' if env.get('DISPLAY') else 'default')
    with tempfile.TemporaryDirectory() as work:
        bare, probe = build(work)
        names = ['handbook'] if len(programs) == 1 else [os.path.basename(p) for p in programs]
        # Two builds of the same program share a file name: tell them apart by their folders.
        if len(set(names)) < len(names):
            names = [os.path.relpath(p, os.path.commonpath(programs)) for p in programs]
        kinds = [False, True] if args.both else [args.settings]
        starts = [(f'{name}, {"settings" if settings else "first"}' if args.both else name, program, settings)
                  for name, program in zip(names, programs) for settings in kinds]
        names = [name for name, _, _ in starts]
        runs = {'bare window': [], **{name: [] for name in names}}
        # One start of each first, not counted: it warms the file cache.
        start_once(bare, probe, work, env)
        for _, program, settings in starts:
            start_once(program, probe, work, env, settings)
        for round_ in range(args.rounds):
            runs['bare window'].append(start_once(bare, probe, work, env))
            # Every other round in reverse, so that no start always follows the same one.
            for name, program, settings in (starts if round_ % 2 == 0 else starts[::-1]):
                runs[name].append(start_once(program, probe, work, env, settings))

    kind = 'first start and stored settings' if args.both else 'stored settings' if args.settings else 'first start'
    print(f'platform: {platform}; {kind}; {args.rounds} alternating starts each; medians')
    width = max(12, *(len(name) for name in runs))
    print(f'{"":<{width}} {"first paint ms":>15} {"peak RSS MB":>12}')
    medians = {}
    for name, values in runs.items():
        paint = statistics.median(v[0] for v in values)
        rss = statistics.median(v[1] for v in values)
        medians[name] = (paint, rss)
        print(f'{name:<{width}} {paint:>15.1f} {rss:>12.1f}')
    for name in names:
        ratio = medians[name][0] / medians['bare window'][0]
        print(f'first paint ratio {name} / bare window: {ratio:.2f}')
    return 0


if __name__ == '__main__':
    sys.exit(main())
