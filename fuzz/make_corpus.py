#!/usr/bin/env python3
"""Builds the committed seed corpora fuzz/corpus/<target>/ from the bundled content.

Run after the content changes: python3 fuzz/make_corpus.py. The output is deterministic.
Large files are cut into pieces of at most MAX_SEED bytes at line ends, so each seed fits the
fuzz run's input size limit; pictures keep their size and sampling but are re-encoded smaller.
"""
import base64
import hashlib
import pathlib
import shutil
import subprocess

ROOT = pathlib.Path(__file__).resolve().parent.parent
CONTENT = ROOT / 'content'
OUT = ROOT / 'fuzz' / 'corpus'
MAX_SEED = 4096


def read(rel):
    return (CONTENT / rel).read_bytes()


def pieces(data, limit):
    """The data cut at section starts into pieces of at most `limit` bytes."""
    if len(data) <= limit:
        return [data]
    out, start = [], 0
    while start < len(data):
        end = min(len(data), start + limit)
        if end < len(data):
            cut = data.rfind(b'\r\n[', start, end)
            if cut <= start:
                cut = data.rfind(b'\n', start, end)
            end = cut + 2 if cut > start else end
        out.append(data[start:end])
        start = end
    return out


class Corpus:
    def __init__(self, target, limit=MAX_SEED):
        self.dir = OUT / target
        self.dir.mkdir(parents=True)
        self.count = 0
        self.limit = limit

    def add(self, name, data):
        for i, piece in enumerate(pieces(data, self.limit)):
            suffix = '' if i == 0 else f'-{i}'
            (self.dir / f'{name}{suffix}').write_bytes(piece)
            self.count += 1


def info(name):
    return read(f'info/{name}')


def main():
    if OUT.exists():
        shutil.rmtree(OUT)
    masteries = ['Sword', 'Spear', 'Bow', 'Cold', 'Ligthning', 'Fire', 'Force']
    plan = (b'[Now]\r\nLevel=20\r\nSword=12\r\n[Want]\r\nLevel=35\r\nSword=30\r\n'
            b'[NowSkills]\r\nSword0/0=3\r\nSword0/1=-\r\n[WantSkills]\r\nSword0/0=5\r\nSword0/1=2\r\n')

    # Small pieces: the reader works line by line, and small inputs run many times faster.
    c = Corpus('fuzz_tinifile', 1024)
    for name in ['items.inf', 'mastery.inf', 'spexp.inf', 'farm.inf', 'tablets.inf', 'Armor.inf', 'Sword.inf']:
        c.add(name, info(name))
    c.add('mobs.ini', read('MOBs/mobs.ini'))
    c.add('plan.spc', plan)
    c.add('quests.doit', '[Quest]\r\nПропавший обоз=1\r\n[QuestLvl]\r\n1=1\r\n'.encode('cp1251'))

    c = Corpus('fuzz_calc')
    # Four level boxes and the answers byte, then one file that is mastery file, plan and tables.
    head = bytes([20, 35, 12, 30, 0x5a]) + b'\r\n'
    tables = info('mastery.inf') + b'\r\n' + info('spexp.inf')
    for m in masteries:
        c.add(m, head + info(f'{m}.inf') + b'\r\n' + plan.replace(b'Sword', m.encode()))
    c.add('tables', head + plan + tables)
    c.add('spcalcdata', head + info('spcalcdata.inf'))
    c.add('regression-want-beyond-now', bytes([70, 70, 5, 5, 0]) + b'\r\n[Main]\r\nseries=1\r\n[0]\r\nname=A\r\n'
          b'skills=1\r\n[0/0]\r\nname=X\r\nrows=5\r\n1=1;1;a\r\n2=1;2;a\r\n3=1;9;a\r\n[NowSkills]\r\nX=3\r\n')

    c = Corpus('fuzz_catalogue')
    for name in ['items.inf', 'Armor.inf', 'Protector.inf', 'Garment.inf', 'weapons.inf']:
        c.add(name, info(name))

    c = Corpus('fuzz_maps')
    c.add('mobs.ini', read('MOBs/mobs.ini'))
    # Inputs of faults found before, kept so every run tries them again.
    c.add('regression-far-point', b'[MOBs1]\r\na=1\r\n[XY1]\r\na=2147483647:0\r\n')
    c.add('regression-huge-square', b'[MOBs1]\r\na=1\r\n[XY1]\r\na=100:0\r\n[Area]\r\nmobs1=2147483647\r\n')

    c = Corpus('fuzz_quests')
    c.add('quest.inf', info('quest.inf'))
    c.add('quests.doit', '[Quest]\r\nПропавший обоз=1\r\n+Крысы=1\r\n[QuestLvl]\r\n1=7\r\n'.encode('cp1251'))

    c = Corpus('fuzz_guides')
    for page in sorted((CONTENT / 'guide').glob('*.htm')):
        c.add(page.name, page.read_bytes()[:2048])
    c.add('path', 'guide\\Путь мечника 003.htm ~!*()\''.encode('cp1251'))

    c = Corpus('fuzz_tables')
    for name in ['adrop.inf', 'tablets.inf', 'farm.inf', 'mastery.inf', 'spexp.inf']:
        c.add(name, info(name))

    # Plan codes for the fuzzer's own skill table (names in PlanCodeFuzzer.cpp): pasted texts with
    # whole codes, and code bodies whose header and checksum the fuzzer fills in.
    c = Corpus('fuzz_plan_code')
    names = ['strike', 'dash', 'shield', 'whirl', 'thrust', 'sweep', 'guard', 'pierce']
    fingerprint = hashlib.sha256(''.join(n + '\n' for n in names).encode()).digest()[:4]
    bodies = {
        'levels': bytes([0, 3, 0, 20, 1, 12, 2, 5, 1, 2, 0, 35, 1, 30]),
        'skills': bytes([2, 4, 0, 4, 1, 0, 4, 2, 7, 11, 3, 3, 0, 6, 1, 1, 7, 12]),
        'whole': bytes([0, 1, 0, 20, 2, 2, 0, 3, 3, 1, 3, 1, 1, 2, 0, 5, 3, 4]),
        'high-level': bytes([2, 1, 5, 0xe9, 0x07]),
    }

    def code(body):
        payload = bytes([1]) + fingerprint + body
        whole = payload + hashlib.sha256(payload).digest()[:4]
        return 'tvsp1-' + base64.urlsafe_b64encode(whole).decode().rstrip('=')

    for name, body in bodies.items():
        c.add('body-' + name, bytes([1]) + body)
        c.add('text-' + name, b'\x00' + ('План персонажа\nКод плана: ' + code(body) + '\n').encode())
    c.add('text-empty-plan', b'\x00' + code(b'').encode())
    c.add('text-other-version', b'\x00' + b'tvsp2-' + code(bodies['whole'])[6:].encode())

    c = Corpus('fuzz_texthelpers')
    c.add('fields', b'\x01;' + 'Удар; 10 ;;x;-\\nСтрока\\n'.encode('cp1251') + b'\x00\\n\r\n\x40')
    c.add('cells', b'\x02|^' + 'Меч|Кинжал^длинный|-'.encode('cp1251') + b'\x00^\r\n\x20')
    c.add('numbers', b'\x00$1F\x00\x10')
    c.add('wrap', b'\x01\t' + 'слово\tслово2 длинные слова\tперенос\r\nдальше'.encode('cp1251') + b'\x10')

    # One picture of every size and sampling the content uses, re-encoded at a low quality so the
    # corpus stays small, and the variants a JPEG file can also be: greyscale, progressive, 4:2:2.
    c = Corpus('fuzz_jpeg')
    seen = {}
    for picture in sorted(CONTENT.rglob('*.jpg')):
        info_line = subprocess.run(['identify', '-format', '%w %h %[jpeg:sampling-factor]', str(picture)],
                                   capture_output=True, text=True, check=True).stdout
        seen.setdefault(info_line, picture)
    for n, (kind, picture) in enumerate(sorted(seen.items())):
        w, h, sampling = kind.split()
        quality = '60' if int(w) * int(h) < 50000 else '5'
        out = c.dir / f'content-{w}x{h}-{sampling.split(",")[0]}.jpg'
        subprocess.run(['convert', str(picture), '-strip', '-sampling-factor', sampling, '-quality', quality, str(out)],
                       check=True)
        c.count += 1
    small = sorted(seen.values())[0]
    for name, options in [('grey', ['-colorspace', 'Gray']), ('progressive', ['-interlace', 'JPEG']),
                          ('422', ['-sampling-factor', '2x1,1x1,1x1'])]:
        subprocess.run(['convert', str(small), '-strip', *options, '-quality', '75', str(c.dir / f'{name}.jpg')],
                       check=True)
        c.count += 1

    for d in sorted(OUT.iterdir()):
        print(f'{d.name}: {len(list(d.iterdir()))} seeds, {sum(f.stat().st_size for f in d.iterdir())} bytes')


if __name__ == '__main__':
    main()
