// The browser build in Debian's headless Chromium, driven over the DevTools
// protocol (on a pipe: no WebSocket needed):
//   1. the page loads and the main menu and the rules sheet draw as the
//      desktop's `shot` draws them;
//      a finger's taps and drags through the page's touch events play it;
//   2. a scripted sequence of driver commands played through the page's test
//      hook gives the state lines the desktop driver gives;
//   3. the save survives a reload of the page;
//   4. the leaderboard screen fetches a local pelto-rankd's list across origins,
//      and a run played to its end is reported there;
//   5. a save spoiled in storage gives way to its backup.
// Prints timings (time to the main menu, frame times) and ends with
// "N passed, N failed".
//
//   node tests/web/web_test.mjs BUILD_WEB_DIR [DESKTOP_BUILD_DIR]
import { spawn, spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, '../..');
const webDir = path.resolve(process.argv[2] || path.join(root, 'build-web'));
const deskDir = path.resolve(process.argv[3] || path.join(root, 'build'));
const tmp = fs.mkdtempSync(path.join(os.tmpdir(), 'pelto-web-test-'));
const children = [];
let passed = 0, failed = 0;

function check(name, ok, detail = '') {
  if (ok) passed++;
  else failed++;
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${name}${detail ? ': ' + detail : ''}`);
}
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// A child process whose first line matching `re` is awaited.
function startProcess(cmd, args, re) {
  const p = spawn(cmd, args, { stdio: ['ignore', 'pipe', 'pipe'] });
  children.push(p);
  return new Promise((resolve, reject) => {
    let out = '';
    const look = (d) => {
      out += d;
      const m = out.match(re);
      if (m) resolve(m);
    };
    p.stdout.on('data', look);
    p.stderr.on('data', look);
    p.on('exit', (code) => reject(new Error(`${cmd} exited (${code}): ${out}`)));
    setTimeout(() => reject(new Error(`${cmd} did not start: ${out}`)), 20000);
  });
}

// ---- PNG (8-bit RGB/RGBA, not interlaced: what Chromium and SDL write) --------
function readPng(buf) {
  let pos = 8, w = 0, h = 0, type = 0;
  const idat = [];
  while (pos < buf.length) {
    const len = buf.readUInt32BE(pos);
    const tag = buf.toString('latin1', pos + 4, pos + 8);
    const data = buf.subarray(pos + 8, pos + 8 + len);
    if (tag === 'IHDR') {
      w = data.readUInt32BE(0); h = data.readUInt32BE(4); type = data[9];
      if (data[8] !== 8 || data[12] !== 0 || (type !== 2 && type !== 6)) throw new Error('unsupported PNG');
    } else if (tag === 'IDAT') idat.push(data);
    pos += 12 + len;
  }
  const bpp = type === 6 ? 4 : 3, stride = w * bpp;
  const raw = zlib.inflateSync(Buffer.concat(idat));
  const px = Buffer.alloc(w * h * 3);
  const prev = Buffer.alloc(stride), cur = Buffer.alloc(stride);
  for (let y = 0; y < h; ++y) {
    const f = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let i = 0; i < stride; ++i) {
      const a = i >= bpp ? cur[i - bpp] : 0, b = prev[i], c = i >= bpp ? prev[i - bpp] : 0;
      let v = line[i];
      if (f === 1) v += a;
      else if (f === 2) v += b;
      else if (f === 3) v += (a + b) >> 1;
      else if (f === 4) {
        const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
        v += pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      cur[i] = v & 255;
    }
    for (let x = 0; x < w; ++x) for (let k = 0; k < 3; ++k) px[(y * w + x) * 3 + k] = cur[x * bpp + k];
    cur.copy(prev);
  }
  return { w, h, px };
}

// Two pictures compared on 4 x 4 blocks (text antialiasing and sub-pixel
// placement differ between FreeType and the browser): the share of blocks
// whose mean colour differs by more than 40 of 255 on some channel.
function blockDiff(a, b) {
  if (a.w !== b.w || a.h !== b.h) return 1;
  const B = 4;
  let bad = 0, n = 0;
  for (let by = 0; by + B <= a.h; by += B) {
    for (let bx = 0; bx + B <= a.w; bx += B) {
      const s = [0, 0, 0, 0, 0, 0];
      for (let y = by; y < by + B; ++y)
        for (let x = bx; x < bx + B; ++x)
          for (let k = 0; k < 3; ++k) {
            s[k] += a.px[(y * a.w + x) * 3 + k];
            s[3 + k] += b.px[(y * a.w + x) * 3 + k];
          }
      n++;
      if ([0, 1, 2].some((k) => Math.abs(s[k] - s[3 + k]) / (B * B) > 40)) bad++;
    }
  }
  return bad / n;
}

// The players on the board's list (Base64 of gzip of a JSON array).
async function boardUids(board) {
  const text = await (await fetch(board + 'GetRankList')).text();
  return JSON.parse(zlib.gunzipSync(Buffer.from(text, 'base64')).toString('utf8')).map((e) => e.RoleUid);
}

// ---- DevTools protocol over --remote-debugging-pipe ----------------------------
class Cdp {
  constructor(proc) {
    this.out = proc.stdio[3];
    this.id = 0;
    this.waiting = new Map();
    this.handlers = [];
    let buf = Buffer.alloc(0);
    proc.stdio[4].on('data', (d) => {
      buf = Buffer.concat([buf, d]);
      let end;
      while ((end = buf.indexOf(0)) >= 0) {
        const msg = JSON.parse(buf.subarray(0, end).toString('utf8'));
        buf = buf.subarray(end + 1);
        if (msg.id && this.waiting.has(msg.id)) {
          const { resolve, reject } = this.waiting.get(msg.id);
          this.waiting.delete(msg.id);
          if (msg.error) reject(new Error(JSON.stringify(msg.error)));
          else resolve(msg.result);
        } else if (msg.method) this.handlers.forEach((h) => h(msg));
      }
    });
  }
  send(method, params = {}, sessionId) {
    const id = ++this.id;
    this.out.write(JSON.stringify({ id, method, params, sessionId }) + '\0');
    return new Promise((resolve, reject) => this.waiting.set(id, { resolve, reject }));
  }
}

class Page {
  constructor(cdp, sessionId) { this.cdp = cdp; this.s = sessionId; }
  send(method, params) { return this.cdp.send(method, params, this.s); }
  async eval(expr) {
    const r = await this.send('Runtime.evaluate', { expression: expr, awaitPromise: true, returnByValue: true });
    if (r.exceptionDetails) throw new Error(`${expr}: ${JSON.stringify(r.exceptionDetails)}`);
    return r.result.value;
  }
  async until(expr, ms = 30000) {
    const end = Date.now() + ms;
    while (Date.now() < end) {
      if (await this.eval(expr)) return true;
      await sleep(50);
    }
    return false;
  }
  // The output lines of one driver command, parsed.
  async command(line) {
    const out = await this.eval(`pelto.command(${JSON.stringify(line)})`);
    return out.split('\n').filter((l) => l).map((l) => JSON.parse(l));
  }
  // A finger on the page (CSS pixels: the 1080 x 1920 design at half size).
  touch(type, x, y) {
    return this.send('Input.dispatchTouchEvent', { type, touchPoints: type === 'touchEnd' ? [] : [{ x, y }] });
  }
  async tap(x, y) {
    await this.touch('touchStart', x, y);
    await this.touch('touchEnd');
  }
  // Pressed at `from`, moved in steps a frame apart, lifted at `to`.
  async drag(from, to, steps = 12) {
    await this.touch('touchStart', ...from);
    for (let i = 1; i <= steps; ++i) {
      await this.touch('touchMove', from[0] + ((to[0] - from[0]) * i) / steps, from[1] + ((to[1] - from[1]) * i) / steps);
      await this.command('frames 1');
    }
    await this.touch('touchEnd');
  }
  async shot(file) {
    const r = await this.send('Page.captureScreenshot', { format: 'png' });
    fs.writeFileSync(file, Buffer.from(r.data, 'base64'));
    return readPng(fs.readFileSync(file));
  }
}

// Members that differ between two games by design: ids made from the clock
// and the player's random name.
function comparable(v) {
  if (Array.isArray(v)) return v.map(comparable);
  if (v && typeof v === 'object') {
    const o = {};
    for (const [k, x] of Object.entries(v)) if (k !== 'uid' && k !== 'name') o[k] = comparable(x);
    return o;
  }
  return v;
}

const SCRIPT = [
  'seed 7', 'click Main newgame', 'click RoleSelect startbtn', 'run', 'state',
  'play 0 5', 'run', 'state', 'endturn', 'run', 'state',
];

// The rules sheet: the most text on one screen, wrapped in many lines.
const HELP = ['click Main help', 'frames 60'];
const CLOSE_HELP = ['click Main helpcom/rules', 'frames 60'];

async function main() {
  // The desktop's view of the same screen and the same script.
  const headless = path.join(deskDir, 'bin', 'pelto-headless');
  const deskShot = path.join(tmp, 'desktop-menu.png');
  const deskHelp = path.join(tmp, 'desktop-help.png');
  const desk = spawnSync(headless, [], {
    input: `start\nshot ${deskShot}\n${HELP.join('\n')}\nshot ${deskHelp}\n${CLOSE_HELP.join('\n')}\n${SCRIPT.join('\n')}\n`,
    encoding: 'utf8' });
  if (desk.status !== 0) throw new Error(`pelto-headless failed: ${desk.stdout}${desk.stderr}`);
  const deskStates = desk.stdout.split('\n').filter((l) => l).map((l) => JSON.parse(l)).filter((j) => j.screen);

  const served = await startProcess('python3', [path.join(root, 'src/platform/web/serve.py'), webDir, '--host',
                                                '127.0.0.1', '--port', '0'], /open http:\/\/([\d.]+:\d+)\//);
  const origin = `http://${served[1]}`;
  const rankd = await startProcess(path.join(deskDir, 'bin', 'pelto-rankd'),
                                   ['--db', path.join(tmp, 'rank.db'), '--port', '0', '--rate', '0',
                                    '--cors-origin', origin], /listening on ([\d.]+:\d+)/);
  const board = `http://${rankd[1]}/`;
  const entry = { RoleUid: 'web-test', RoleName: 'WebTester', RoleId: 1, Score: 4321, GameLevel: 0, GameLayer: 9,
                  TreasureList: [], CardList: [1101, 0], Atk: 1, Hp: 0, HpMax: 70 };
  for (const e of [entry, { ...entry, RoleUid: 'web-test-2', RoleName: '匿名玩家', Score: 1234 }]) {
    const posted = await fetch(board + 'ReportRankData', { method: 'POST', body: JSON.stringify(e) });
    if (posted.status !== 200) throw new Error(`rankd refused the fixture: ${await posted.text()}`);
  }

  const chrome = spawn(process.env.PELTO_CHROMIUM || 'chromium',
                       ['--headless=new', '--no-sandbox', '--disable-gpu', '--remote-debugging-pipe',
                        '--no-first-run', '--mute-audio', `--user-data-dir=${path.join(tmp, 'profile')}`,
                        'about:blank'],
                       { stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe'] });
  children.push(chrome);
  const cdp = new Cdp(chrome);
  const { targetId } = await cdp.send('Target.createTarget', { url: 'about:blank' });
  const { sessionId } = await cdp.send('Target.attachToTarget', { targetId, flatten: true });
  const page = new Page(cdp, sessionId);
  const logs = [];
  cdp.handlers.push((m) => {
    if (m.method === 'Runtime.consoleAPICalled')
      logs.push(m.params.args.map((a) => a.value ?? a.description).join(' '));
    if (m.method === 'Runtime.exceptionThrown') logs.push('exception: ' + JSON.stringify(m.params.exceptionDetails));
  });
  await page.send('Runtime.enable');
  await page.send('Page.enable');
  await page.send('Emulation.setDeviceMetricsOverride', { width: 540, height: 960, deviceScaleFactor: 1, mobile: false });

  // 1. Loads and draws the main menu.
  const loadStart = Date.now();
  await page.send('Page.navigate', { url: `${origin}/?test` });
  const ready = await page.until('window.pelto && pelto.ready()', 60000);
  check('the page loads and the game starts', ready, ready ? '' : logs.slice(-5).join(' | '));
  if (!ready) return;
  await page.until('pelto.picturesPending() === 0');
  await page.eval('pelto.draw()');
  const toMenu = await page.eval('performance.now()');
  console.log(`time to the main menu (pictures decoded): ${Math.round(toMenu)} ms in the page, ` +
              `${Date.now() - loadStart} ms as the test saw it`);
  const webMenu = await page.shot(path.join(tmp, 'web-menu.png'));
  const diff = blockDiff(webMenu, readPng(fs.readFileSync(deskShot)));
  check('the main menu draws as the desktop draws it', diff < 0.025, `${(diff * 100).toFixed(2)}% of 4x4 blocks differ`);
  for (const line of HELP) await page.command(line);
  await page.eval('pelto.draw()');
  const helpDiff = blockDiff(await page.shot(path.join(tmp, 'web-help.png')), readPng(fs.readFileSync(deskHelp)));
  check('a sheet of text wraps and draws as on the desktop', helpDiff < 0.025,
        `${(helpDiff * 100).toFixed(2)}% of 4x4 blocks differ`);
  for (const line of CLOSE_HELP) await page.command(line);

  // A finger on "New Game" through the page's own touch events: the role
  // selection opens, and the sound, silent until a touch, starts.
  const silent = await page.eval('!Module.host.audio.ctx || Module.host.audio.ctx.state !== "running"');
  await page.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
  await page.tap(270, 532);
  await page.command('frames 30');
  const picked = (await page.command('state'))[0].screen;
  check('a tap on the page reaches the button under it', picked.includes('RoleSelect'), JSON.stringify(picked));
  // The menu's music, asked for before the touch, starts with it.
  const sounding = await page.until('Module.host.audio.ctx && Module.host.audio.ctx.state === "running" && ' +
                                    '!!Module.host.audio.music && !!Module.host.audio.music.source', 5000);
  check('sound is silent until the first touch, then runs', silent && sounding,
        `before: ${silent ? 'silent' : 'running'}, after: ${await page.eval('Module.host.audio.ctx && Module.host.audio.ctx.state')}, music ${await page.eval('!!(Module.host.audio.music && Module.host.audio.music.source)')}`);
  await page.command('escape');
  await page.command('frames 30');

  // 2. The driver's commands through the test hook give the desktop's state lines.
  const webStates = [];
  for (const line of SCRIPT) {
    for (const j of await page.command(line)) {
      if (j.error) logs.push(`${line}: ${j.error}`);
      if (j.screen) webStates.push(j);
    }
  }
  const same = JSON.stringify(comparable(webStates)) === JSON.stringify(comparable(deskStates));
  check('a scripted sequence plays as on the desktop', same && webStates.length === 3,
        same ? '' : `web ${JSON.stringify(webStates[0]).slice(0, 300)} | desktop ${JSON.stringify(deskStates[0]).slice(0, 300)}`);

  // Frame times: the loop's own frame (steps and drawing), 300 frames in the battle.
  await page.eval('pelto.stats.frames.length = 0');
  await page.eval('(() => { let t = performance.now(); for (let i = 0; i < 300; ++i) pelto.frame(t += 1000 / 60); })()');
  const frames = await page.eval('pelto.stats.frames.slice().sort((a, b) => a - b)');
  const mean = frames.reduce((a, b) => a + b, 0) / frames.length;
  console.log(`frame time in the battle: mean ${mean.toFixed(2)} ms, median ${frames[150].toFixed(2)} ms, ` +
              `95th ${frames[285].toFixed(2)} ms, slowest ${frames.slice(-3).map((f) => f.toFixed(1)).join(' ')} ms ` +
              '(300 frames, 540 x 960)');
  await page.shot(path.join(tmp, 'web-battle.png'));

  // The battle played by a finger: the two first-time hints tapped away,
  // then the hand's middle card (Brace) dragged onto a cell: it is played
  // (armour up, a card drawn in its place).
  for (const [x, y] of [[283, 683], [408, 600]]) {
    await page.tap(x, y);
    await page.command('frames 30');
  }
  const hints = (await page.command('guides'))[0].guides;
  const dealt = (await page.command('state'))[0];
  await page.drag([267, 853], [213, 281]);
  await page.command('frames 120');
  const played = (await page.command('state'))[0];
  check('a card dragged by a finger onto a cell is played',
        hints.length === 0 && dealt.hand[1] === 1148 && !played.hand.includes(1148) &&
        played.discard === dealt.discard + 1 && played.role.attrs['4'] > dealt.role.attrs['4'],
        `hints left ${JSON.stringify(hints)}, hand ${JSON.stringify(dealt.hand)} -> ${JSON.stringify(played.hand)}, ` +
        `armour ${dealt.role.attrs['4']} -> ${played.role.attrs['4']}`);

  // 3. The save survives a reload; the board address goes in with it.
  const before = (await page.command('state'))[0].profile;
  await page.eval(`FS.writeFile('/data/prefs.json', ${JSON.stringify(JSON.stringify({ Pelto_RankServerUrl: board }))}),
                   pelto.flushSaves()`);
  await page.send('Page.reload');
  await sleep(200);
  const again = await page.until('window.pelto && pelto.ready()', 60000);
  const after = again ? (await page.command('state'))[0].profile : null;
  check('the save survives a reload', again && before.run && JSON.stringify(after.run) === JSON.stringify(before.run) &&
        after.uid === before.uid, `before ${JSON.stringify(before.run)} ${before.uid}, after ${JSON.stringify(after && after.run)} ${after && after.uid}`);

  // 4. The leaderboard screen shows the local board's entry, fetched across origins.
  await page.command('click Main rank');
  let shown = '';
  for (let i = 0; i < 100 && !shown.includes('WebTester'); ++i) {
    await sleep(30);  // the browser moves the request between frames
    await page.command('frames 1');
    const t = (await page.command('texts Rank'))[0];
    shown = JSON.stringify(t && t.texts ? t.texts : '');
  }
  check('a leaderboard request reaches the local pelto-rankd and its answer shows',
        shown.includes('WebTester') && shown.includes('匿名玩家'), shown.slice(0, 200));
  await page.eval('pelto.draw()');
  await page.shot(path.join(tmp, 'web-rank.png'));
  await page.command('escape');

  // A run to its end: the role falls in its first round, the rebirth is
  // declined, the death screen's confirmation reports the run; the report (a
  // POST, asked about first by the browser) reaches the board.
  const player = (await page.command('state'))[0].profile.uid;
  const dying = ['seed 3', 'newrun 1 0', 'run', 'attr 1 1'];
  for (let c = 0; c < 8; ++c) dying.push(`tap ${c}`, 'run');
  dying.push('endturn', 'run', 'reborn decline', 'run', 'state', 'confirm dead');
  let end = null;
  for (const line of dying) for (const j of await page.command(line)) if (j.screen) end = j.screen;
  let reported = false;
  for (let i = 0; i < 100 && !reported; ++i) {
    await sleep(30);
    await page.command('frames 1');
    reported = (await boardUids(board)).includes(player);
  }
  check('a run played to its end is reported to the board', end && end.includes('Dead') && reported,
        `screens at the end ${JSON.stringify(end)}, reported ${reported}`);

  // Analytics, written by a thread on the desktop, go to their file at once here.
  const events = await page.eval(`FS.readFile('/data/analytics.jsonl', { encoding: 'utf8' })
    .split('\\n').filter((l) => l).map((l) => JSON.parse(l).name)`);
  check('analytics events are written without a writer thread', events.includes('进入新层') && events.includes('该层失败'),
        JSON.stringify(events.slice(-6)));

  // A save spoiled in storage (cut short): the game reads its backup.
  const cut = await page.eval(`(() => { const b = FS.readFile('/data/Save/User.s');
    FS.writeFile('/data/Save/User.s', b.subarray(0, b.length >> 1)); return pelto.flushSaves(); })()`);
  await page.send('Page.reload');
  await sleep(200);
  const back = await page.until('window.pelto && pelto.ready()', 60000);
  const restored = back ? (await page.command('state'))[0].profile : null;
  const aside = back ? await page.eval("FS.readdir('/data/Save').filter((n) => n.includes('corrupt')).length") : 0;
  check('a spoiled save gives way to its backup, kept aside', restored && restored.uid === player && aside === 1,
        `uid ${restored && restored.uid} (was ${player}), files set aside ${aside}`);
  if (failed) console.log('page log:\n  ' + logs.slice(-20).join('\n  '));
}

try {
  await main();
} catch (e) {
  check('the test ran', false, e.stack);
} finally {
  for (const c of children) c.kill('SIGTERM');
  console.log(`pictures in ${tmp}`);
  console.log(`${passed} passed, ${failed} failed`);
  process.exitCode = failed ? 1 : 0;
  setTimeout(() => process.exit(process.exitCode), 500);
}
