#!/usr/bin/env python3
"""Writes the kept inputs that reach their readers' limits: corpus/<Reader>/long-<shape>, each a little short of the
longest input that its target declares (fuzz_<Reader>.options). Each is of a shape the reader takes, or takes far
into, so that the fuzzer starts its long inputs from there. Run it again after a limit changes:

    python3 tests/fuzz/long-inputs.py [build/resources]

The resources give it a sound to chain; the map file needs the 'cryptography' module to encipher its map.
"""
import base64
import json
import warnings
import re
import sys
from pathlib import Path

# The map file's cipher is the game's, whatever the module thinks of it.
warnings.filterwarnings('ignore', message='.*TripleDES.*')
here = Path(__file__).resolve().parent
resources = Path(sys.argv[1]) if len(sys.argv) > 1 else here.parents[1] / 'build' / 'resources'
# Room left below the limit, so that a mutation or two may still lengthen the input.
Margin = 64


def max_len(reader):
    text = (here / f'fuzz_{reader}.options').read_text()
    return int(re.search(r'max_len\s*=\s*(\d+)', text).group(1))


def repeated(head, unit, tail, length, between=''):
    """head, then as many units as fit before tail within length."""
    if isinstance(unit, str):
        head, unit, tail, between = (s.encode() for s in (head, unit, tail, between))
    count = max(1, (length - len(head) - len(tail) + len(between)) // (len(unit) + len(between)))
    return head + between.join([unit] * count) + tail


def numbered(head, make, tail, length, between=b''):
    """head, then make(0), make(1), ... as many as fit before tail within length."""
    parts, used = [], len(head) + len(tail)
    while True:
        part = make(len(parts)).encode()
        if used + len(part) + len(between) > length:
            break
        parts.append(part)
        used += len(part) + len(between)
    return head.encode() + between.join(parts) + tail.encode()


def keep(reader, shape, data):
    limit = max_len(reader)
    assert len(data) <= limit, (reader, shape, len(data), limit)
    path = here / 'corpus' / reader / f'long-{shape}'
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(data)
    print(f'{reader}/{path.name}: {len(data)} of {limit} bytes')


def json_replies():
    for reader in ['AccountReply', 'GemReport', 'Json', 'Revenue', 'ServerEnvelope']:
        length = max_len(reader) - Margin
        if reader == 'AccountReply':
            keep(reader, 'request-token', repeated('{"code":0,"msg":"ok","data":{"requestToken":"', 'a', '"}}', length))
        if reader == 'GemReport':
            keep(reader, 'account-query', repeated('{"code":0,"msg":"ok","data":{"casId":"', '9', '"}}', length))
        if reader == 'Json':
            keep(reader, 'many-members', numbered('{', lambda i: f'"m{i}":{{"a":[{i},true,null],"b":"x{i}"}}', '}',
                                                  length, b','))
        if reader == 'Revenue':
            keep(reader, 'placement', repeated('{"adId":"a1","revenue":0.25,"currency":"USD","placementId":"',
                                                    'p', '"}', length))
        if reader == 'ServerEnvelope':
            keep(reader, 'list', numbered('{"code":0,"data":{"result":{"pathList":[', str, ']}}}', length, b','))


def texts_and_tables():
    length = max_len('LanguageTable') - Margin
    keep('LanguageTable', 'terms', numbered('term,en,zh\n', lambda i: f'Long/{i},Text {i},文字{i}\n', '', length))
    keep('LanguageTable', 'editor-texts', numbered('Key,Type,Desc,English,Chinese\n',
                                                   lambda i: f'Long{i},Text,,Text {i},文字{i}\n', '', length))
    length = max_len('Table') - Margin
    keep('Table', 'Nickname', numbered('Nickname\nId,Name\n', lambda i: f'{i + 1},Digger {i + 1}\n', '', length))
    length = max_len('SceneList') - Margin
    keep('SceneList', 'scenes', numbered('buildinscenes\n', lambda i: f'Scenes/Scene{i}.scene:True\n', '', length))
    length = max_len('BundleVersion') - Margin
    keep('BundleVersion', 'bundles',
         numbered('The bundles of this build\nversion:1.4.0_12\n#total_file_size:1234\n#total_file_count:3\n',
                  lambda i: f'sounds/b{i}.ogg:{i:032x}:{i + 1}\n', '', length))
    length = max_len('Markup') - Margin
    keep('Markup', 'tags', repeated('\1', '<color=#ff8000>Gold</color> <size=52>金币</size><color=#00ff0080>ok</color>\n',
                                    '', length))


def json_files():
    length = max_len('Clip') - Margin
    keep('Clip', 'many-keys', numbered('{"duration": 100, "loop": true, "objects": {"": {"move": [',
                                       lambda i: f'[{i / 100:.2f}, {i % 7}, -{i % 5}]', ']}}}', length, b', '))
    length = max_len('Config') - Margin
    keep('Config', 'pool-sets', numbered(
        'LightObjectPoolConfig\n{"ObjectLoaderType": "AddressablesLoader", "preloadConfigs": [{"name": "RewardIcons", '
        '"space": "Common", "autoPreload": true, "poolSets": [',
        lambda i: f'{{"assetPath": "Assets/Asset/ComnRes/Prefab/UIReward_Coin{i}.prefab", "poolMode": "SetActive", '
                  f'"instancePrecount": 1}}', ']}]}', length, b', '))
    length = max_len('PictureList') - Margin
    keep('PictureList', 'pictures', numbered(
        '{', lambda i: f'"Assets/Asset/Ads/p{i}.png": {{"size": [460.0, 430.0], "pivot": [0.5, 0.5], "density": 1.0, '
                       f'"border": [0.0, 0.0, 0.0, 0.0], "source": "{i:012x}"}}', '}', length, b', '))
    length = max_len('Preferences') - Margin
    keep('Preferences', 'many-keys', numbered('{', lambda i: f'"key{i}": {i}', '}', length, b', '))
    settings = (here / 'corpus' / 'Settings' / 'settings.json').read_text()
    length = max_len('Settings') - Margin
    head = settings[:settings.index('"bundle_url": "') + len('"bundle_url": "')] + 'https://bundles.invalid/'
    keep('Settings', 'address', repeated(head, 'a', settings[settings.index('"bundle_url": "') + len(
        '"bundle_url": "https://bundles.invalid"') - 1:], length))
    rig = json.loads((here / 'corpus' / 'Rig' / 'boss.json').read_text())
    length = max_len('Rig') - Margin
    # As many animations as a rig may have, each with many keys for its body.
    per = (length - len(json.dumps(rig))) // 64
    keys = numbered('', lambda i: f'[{i / 100:.2f}, {1 + i % 3 / 100}, 1]', '', per - 64, b', ').decode()
    rig['animations'] = {f'long{i}': {'bones': {'body': {'scale': json.loads(f'[{keys}]')}}} for i in range(64)}
    keep('Rig', 'many-animations', json.dumps(rig, separators=(', ', ': ')).encode())


def saves():
    # A guide record of one guide with many steps: in the clear as a record, enciphered as a save file.
    def guide(length):
        return numbered('{"guideStatus":[{"guideType":0,"guideState":2,"guideStep":[', lambda i: str(i % 40),
                        ']}],"GetFileName":"GuideSaveData.json","isFirstLoad":true}', length, b',')

    keep('SaveRecord', 'guide-steps', b'3' + guide(max_len('SaveRecord') - 1 - Margin))
    cryptography = ciphers()
    if not cryptography:
        print('SaveFile: no cryptography module, left as it was')
        return
    Cipher, modes, padding, AES, _ = cryptography
    settings = json.loads((here.parents[1] / 'assets' / 'settings.json').read_text())
    # The longest record the game writes, enciphered, is about the longest file it reads.
    padder = padding.PKCS7(128).padder()
    plain = padder.update(guide((1 << 20) - Margin)) + padder.finalize()
    encryptor = Cipher(AES(settings['save_key'].encode()), modes.ECB()).encryptor()
    keep('SaveFile', 'guide-steps', b'1' + base64.b64encode(encryptor.update(plain) + encryptor.finalize()))


def ciphers():
    try:
        from cryptography.hazmat.primitives import padding
        from cryptography.hazmat.primitives.ciphers import Cipher, modes
        from cryptography.hazmat.primitives.ciphers.algorithms import AES
        try:
            from cryptography.hazmat.decrepit.ciphers.algorithms import TripleDES
        except ImportError:
            from cryptography.hazmat.primitives.ciphers.algorithms import TripleDES
    except ImportError:
        return None
    return Cipher, modes, padding, AES, TripleDES


def requests():
    length = max_len('AccountRequest')
    body = numbered('{"userId":"30d45cddadce7c40339f94b654933588","list":[', str, ']}', 4096, b',')
    keep('AccountRequest', 'caller-and-body', b'3' + b'c' * (length - 2 - len(body)) + b'\n' + body)
    length = max_len('HttpReply') - Margin
    body = b'x' * (1 << 20)
    keep('HttpReply', 'body-at-the-limit', b'\xff' + b'HTTP/1.1 200 OK\r\nContent-Length: %d\r\n\r\n' % len(body) + body)
    keep('HttpReply', 'body-past-the-limit',
         b'\xff' + b'HTTP/1.1 200 OK\r\nContent-Length: %d\r\n\r\n' % (len(body) + 1) + body + b'y')
    keep('HttpReply', 'status-line', b'\xff' + b'HTTP/1.1 503 ' + b'w' * (90 << 10) + b'\r\nContent-Length: 2\r\n\r\nno')
    length = max_len('CommandLine') - Margin
    keep('CommandLine', 'map-name', b'--editor\0' + b'a' * (128 << 10))
    keep('CommandLine', 'many-flags', repeated('', '--verbose', '', 1 << 20, '\0'))


def maps():
    limit = max_len('Map') - Margin

    def layer(name, order, cells):
        tiles = ','.join(f'"{x},{y}":"{picture}"' for (x, y), picture in cells)
        return (f'"{name}":{{"name":"{name}","x":0.0,"renderOrder":{order},"havCollider":false,'
                f'"roomPos":{{"X":999.0,"Y":999.0}},"layer":0,"tiles":{{{tiles}}}}}')

    every = [((x, y), 'floor') for x in range(-40, 41) for y in range(-40, 41)]
    layers = []
    while True:
        added = layer(f'Floor{len(layers)}', len(layers), every)
        if len('{"tiles":{}}') + sum(len(each) + 1 for each in layers) + len(added) > limit:
            break
        layers.append(added)
    text = ('{"tiles":{' + ','.join(layers) + '}}').encode()
    keep('Map', 'full-layers', text)
    cryptography = ciphers()
    if not cryptography:
        print('MapFile: no cryptography module, left as it was')
        return
    Cipher, modes, padding, _, TripleDES = cryptography
    from cryptography.hazmat.primitives import hashes
    settings = json.loads((here.parents[1] / 'assets' / 'settings.json').read_text())
    digest = hashes.Hash(hashes.MD5())
    digest.update(settings['data_key'].encode())
    key = digest.finalize()
    # The largest map whose file stays within the file's limit.
    map_text = text[:0]
    for count in range(len(layers), 0, -1):
        map_text = ('{"tiles":{' + ','.join(layers[:count]) + '}}').encode()
        if (len(map_text) + 8) // 8 * 8 // 3 * 4 + 8 <= max_len('MapFile') - Margin:
            break
    padder = padding.PKCS7(64).padder()
    plain = padder.update(map_text) + padder.finalize()
    encryptor = Cipher(TripleDES(key), modes.ECB()).encryptor()
    keep('MapFile', 'full-layers', base64.b64encode(encryptor.update(plain) + encryptor.finalize()))


def plans():
    plan = (here / 'corpus' / 'Plan' / 'map1').read_text()
    settings, grid = plan.split('\n\n', 1)
    rows = [row for row in grid.split('\n') if row]
    width = len(rows[0])
    length = max_len('Plan') - Margin
    # Wider and taller, in wilds, with only the shipped roads.
    columns = 1000
    wide = [row + ' X' * ((columns - width) // 2) for row in rows]
    filler = ' '.join(['X'] * ((len(wide[0]) + 1) // 2))
    while len(settings) + 2 + sum(len(row) + 1 for row in wide) + len(filler) + 1 <= length:
        wide.append(filler)
    if len(wide) % 2:
        wide.pop()
    keep('Plan', 'wide-wilds', (settings + '\n\n' + '\n'.join(wide) + '\n').encode())


def sounds():
    # A chain of whole clips, which is itself an Ogg stream.
    clip = (resources / 'Assets/Asset/GameComn/Audio/click.ogg').read_bytes()
    length = max_len('Sound') - Margin
    keep('Sound', 'chained-clips', clip * (length // len(clip)))
    # The headers of a clip, then silence up to the limit: no page follows.
    keep('Sound', 'headers-then-nothing', clip[:200] + bytes(length - 200))
    # A clip whose headers read, but whose decoder set-up is garbled: it cannot be decoded.
    setup = clip.index(b'\x05vorbis') + 7
    damaged = bytearray(clip)
    for at in range(setup, min(setup + 64, len(damaged))):
        damaged[at] ^= 0xA5
    (here / 'crashes' / 'Sound' / 'garbled-set-up').write_bytes(bytes(damaged))


json_replies()
texts_and_tables()
json_files()
saves()
requests()
maps()
plans()
sounds()
