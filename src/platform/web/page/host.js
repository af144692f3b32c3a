// The page's side of the browser build: what the game's web backend
// (src/platform/web) calls as Module.host, and the page's loop and events.
// Loaded before pelto.js; builds the Module object the module starts from.
'use strict';

(function () {
  const params = new URLSearchParams(location.search);
  // Test mode: no animation-frame loop (headless browsers with virtual time do
  // not run one); the test steps frames through window.pelto.
  const testMode = params.has('test');
  const canvas = document.getElementById('game');
  const ctx = canvas.getContext('2d', { alpha: false });

  const css = new Map();  // 0xRRGGBBAA -> "rgba(...)"
  function cssColor(rgba) {
    let s = css.get(rgba);
    if (s === undefined) {
      s = `rgba(${rgba >>> 24},${(rgba >>> 16) & 255},${(rgba >>> 8) & 255},${(rgba & 255) / 255})`;
      css.set(rgba, s);
    }
    return s;
  }

  // A packed file's bytes, or null when it cannot be read.
  function readAsset(path) {
    try {
      return FS.readFile(path);
    } catch (e) {
      return null;
    }
  }

  // ---- drawing --------------------------------------------------------------
  const gfx = {
    pictures: new Map(),  // id -> {bitmap, grey, tinted}
    nextPicture: 1,
    pending: 0,           // pictures still being decoded
    spans: [],
    layouts: new Map(),
    blocks: new Map(),    // painted text blocks by everything that shapes them
    scaledPictures: new Set(),  // pictures holding scaled copies
    frame: 0,
    families: new Map(),
    ratio: testMode ? 1 : (window.devicePixelRatio || 1),

    pixelRatio() { return this.ratio; },
    width() { return canvas.width; },
    height() { return canvas.height; },
    fit() {
      const w = Math.max(1, Math.round(canvas.clientWidth * this.ratio));
      const h = Math.max(1, Math.round(canvas.clientHeight * this.ratio));
      if (canvas.width !== w) canvas.width = w;
      if (canvas.height !== h) canvas.height = h;
    },

    beginFrame(w, h, bars, x, y, dw, dh, bg) {
      ctx.setTransform(1, 0, 0, 1, 0, 0);
      ctx.globalAlpha = 1;
      ctx.fillStyle = cssColor(bars);
      ctx.fillRect(0, 0, w, h);
      ctx.fillStyle = cssColor(bg);
      ctx.fillRect(x, y, dw, dh);
      ctx.save();
    },
    clip(on, x, y, w, h) {
      ctx.restore();
      ctx.save();
      if (!on) return;
      ctx.setTransform(1, 0, 0, 1, 0, 0);
      ctx.beginPath();
      ctx.rect(x, y, Math.max(0, w), Math.max(0, h));
      ctx.clip();
    },
    fillRect(a, b, c, d, e, f, x, y, w, h, rgba) {
      ctx.globalAlpha = 1;
      ctx.fillStyle = cssColor(rgba);
      if (b === 0 && c === 0) {
        ctx.setTransform(1, 0, 0, 1, 0, 0);
        ctx.fillRect(a * x + e, d * y + f, a * w, d * h);
        return;
      }
      ctx.setTransform(a, b, c, d, e, f);
      ctx.fillRect(x, y, w, h);
    },
    // Points in output pixels; rings = 2: an outer and an inner ring of n points each, filled even-odd.
    fillPath(pts, rings, rgba) {
      const n = pts.length / 2 / rings;
      ctx.setTransform(1, 0, 0, 1, 0, 0);
      ctx.globalAlpha = 1;
      ctx.fillStyle = cssColor(rgba);
      ctx.beginPath();
      for (let r = 0; r < rings; ++r) {
        const o = r * n * 2;
        ctx.moveTo(pts[o], pts[o + 1]);
        for (let i = 1; i < n; ++i) ctx.lineTo(pts[o + 2 * i], pts[o + 2 * i + 1]);
        ctx.closePath();
      }
      ctx.fill(rings > 1 ? 'evenodd' : 'nonzero');
    },

    openPicture(path) {
      const bytes = readAsset(path);
      if (!bytes) return 0;
      const id = this.nextPicture++;
      const pic = { bitmap: null, grey: null, tinted: new Map(), scaled: new Map() };
      this.pictures.set(id, pic);
      const type = /\.jpe?g$/i.test(path) ? 'image/jpeg' : 'image/png';
      this.pending++;
      createImageBitmap(new Blob([bytes], { type }))
        .then((bmp) => { pic.bitmap = bmp; })
        .catch((e) => console.error(`image ${path}: the browser cannot decode it: ${e}`))
        .finally(() => { this.pending--; });
      return id;
    },
    closePicture(id) {
      const pic = this.pictures.get(id);
      if (pic && pic.bitmap && pic.bitmap.close) pic.bitmap.close();
      this.pictures.delete(id);
    },
    // A copy of the picture with every pixel changed by fn(data, i), made once.
    derived(bitmap, fn) {
      const c = document.createElement('canvas');
      c.width = bitmap.width;
      c.height = bitmap.height;
      const g = c.getContext('2d');
      g.drawImage(bitmap, 0, 0);
      const img = g.getImageData(0, 0, c.width, c.height);
      const d = img.data;
      for (let i = 0; i < d.length; i += 4) fn(d, i);
      g.putImageData(img, 0, 0);
      return c;
    },
    // Grey as the desktop makes it: (77 r + 150 g + 29 b) >> 8.
    greyOf(pic) {
      if (!pic.grey) {
        pic.grey = this.derived(pic.bitmap, (d, i) => {
          d[i] = d[i + 1] = d[i + 2] = (d[i] * 77 + d[i + 1] * 150 + d[i + 2] * 29) >> 8;
        });
      }
      return pic.grey;
    },
    tintedOf(pic, source, rgba) {
      const key = (source === pic.grey ? 'g' : 'c') + rgba;
      let t = pic.tinted.get(key);
      if (!t) {
        const r = rgba >>> 24, gr = (rgba >>> 16) & 255, b = (rgba >>> 8) & 255;
        t = this.derived(source, (d, i) => {
          d[i] = (d[i] * r) / 255;
          d[i + 1] = (d[i + 1] * gr) / 255;
          d[i + 2] = (d[i + 2] * b) / 255;
        });
        pic.tinted.set(key, t);
      }
      return t;
    },
    // A picture shown smaller than it is, at one size on two frames running,
    // is kept scaled to that size (as the desktop's software renderer keeps
    // it): a copy then costs less than scaling every frame, and the one
    // scaling is done well.
    scaledOf(pic, src, W, H) {
      if (W <= 0 || H <= 0 || W * H >= src.width * src.height) return src;
      const look = `${src === pic.bitmap ? 'c' : src === pic.grey ? 'g' : 't'}${W}x${H}`;
      let copy = pic.scaled.get(look);
      if (!copy) {
        pic.scaled.set(look, (copy = { canvas: null, firstSeen: this.frame, used: this.frame, source: src }));
        this.scaledPictures.add(pic);
      }
      copy.used = this.frame;
      if (copy.source !== src) return src;  // one of several tints: scaled as drawn
      if (!copy.canvas && this.frame > copy.firstSeen) {
        copy.canvas = document.createElement('canvas');
        copy.canvas.width = W;
        copy.canvas.height = H;
        const g = copy.canvas.getContext('2d');
        g.imageSmoothingQuality = 'high';
        g.drawImage(src, 0, 0, W, H);
      }
      return copy.canvas || src;
    },
    drawPicture(id, a, b, c, d, e, f, x, y, w, h, alpha, grey, tint) {
      const pic = this.pictures.get(id);
      if (!pic || !pic.bitmap) return;
      let src = grey ? this.greyOf(pic) : pic.bitmap;
      if ((tint >>> 8) !== 0xffffff) src = this.tintedOf(pic, src, tint);
      ctx.globalAlpha = alpha;
      if (b === 0 && c === 0 && a > 0 && d > 0) {
        // Upright: whole pixels, as the desktop draws them.
        const W = Math.round(a * w), H = Math.round(d * h);
        ctx.setTransform(1, 0, 0, 1, 0, 0);
        ctx.drawImage(this.scaledOf(pic, src, W, H), Math.round(a * x + e), Math.round(d * y + f), W, H);
        return;
      }
      ctx.setTransform(a, b, c, d, e, f);
      ctx.drawImage(src, x, y, w, h);
    },

    // The game's font list ("Droid Sans,Droid Sans Fallback,SimHei,...") as
    // CSS families: the shipped Latin face and the CJK face, loaded by the page.
    familyOf(names) {
      let fam = this.families.get(names);
      if (fam) return fam;
      const latin = ['droid sans', 'dejavu sans'];
      const cjk = ['droid sans fallback', 'simhei', 'lthyszk', 'microsoft yahei'];
      const list = [];
      for (const raw of names.split(',')) {
        const n = raw.trim().toLowerCase();
        const f = latin.includes(n) ? 'PeltoSans' : cjk.includes(n) ? 'PeltoFallback' : null;
        if (f && !list.includes(f)) list.push(f);
      }
      for (const f of ['PeltoSans', 'PeltoFallback']) if (!list.includes(f)) list.push(f);
      fam = list.map((f) => `"${f}"`).join(', ') + ', sans-serif';
      this.families.set(names, fam);
      return fam;
    },
    textSpan(text, rgba) { this.spans.push([text, rgba]); },
    // Text is laid out as the desktop lays it out, in output pixels at the
    // size it shows at: whole-pixel advances character by character, a line
    // broken back to its last space when the next character passes the
    // width (right before an ideograph, or inside a word longer than the
    // line; a Chinese closing mark takes the ideograph before it along), no
    // space leading a wrapped line, lines as tall as the face's
    // ascent and descent rounded up. Returns lines of [text, rgba, x] runs.
    layout(font, wrap, spans) {
      ctx.setTransform(1, 0, 0, 1, 0, 0);
      ctx.font = font;
      const adv = new Map();
      const advance = (ch) => {
        let a = adv.get(ch);
        if (a === undefined) adv.set(ch, (a = Math.round(ctx.measureText(ch).width)));
        return a;
      };
      const anywhere = (ch) => ch.codePointAt(0) >= 0x2e80;
      // Chinese closing punctuation never begins a line: the character before it goes down with it.
      const neverStarts = (ch) => '，。、；：！？）」』”’…％'.includes(ch);
      const lines = [[]];  // glyphs [ch, span, advance]
      let width = 0, lastBreak = -1;
      spans.forEach(([text], si) => {
        for (const ch of text) {
          if (ch === '\r' || ch === '\0') continue;
          if (ch === '\n') { lines.push([]); width = 0; lastBreak = -1; continue; }
          const a = advance(ch);
          let line = lines[lines.length - 1];
          if (wrap > 0 && width + a > wrap && line.length && ch !== ' ') {
            let next = [];
            if (lastBreak >= 0 && !anywhere(ch)) next = line.splice(lastBreak + 1);
            else if (neverStarts(ch) && line.length >= 2 && anywhere(line[line.length - 1][0])) next = line.splice(line.length - 1);
            while (line.length && line[line.length - 1][0] === ' ') line.pop();
            lines.push(next);
            width = next.reduce((w, g) => w + g[2], 0);
            lastBreak = -1;
          }
          line = lines[lines.length - 1];
          if (ch === ' ' && !line.length && lines.length > 1 && wrap > 0) continue;
          line.push([ch, si, a]);
          width += a;
          if (ch === ' ' || anywhere(ch)) lastBreak = line.length - 1;
        }
      });
      const m = ctx.measureText('Mg');
      const ascent = Math.ceil(m.fontBoundingBoxAscent || m.actualBoundingBoxAscent);
      const descent = Math.ceil(m.fontBoundingBoxDescent || m.actualBoundingBoxDescent);
      let blockW = 0;
      const out = lines.map((glyphs) => {
        const runs = [];
        let x = 0;
        for (const [ch, si, a] of glyphs) {
          const last = runs[runs.length - 1];
          if (last && last.span === si) last.text += ch;
          else runs.push({ text: ch, span: si, rgba: spans[si][1], x });
          x += a;
        }
        blockW = Math.max(blockW, x);
        return { runs, width: x };
      });
      return { lines: out, width: blockW, ascent, descent };
    },
    drawText(names, st, outlineRgba, geo, out) {
      const spans = this.spans;
      this.spans = [];
      const [size, wrapLocal, align, spacingLocal, bold, outlineLocal, flags] = st;
      const valign = flags & 3, shrink = (flags & 4) !== 0;
      const [a, b, c, d, e, f, x, y, w, h, alpha] = geo;
      // Output pixels per local unit, and the style in output pixels.
      const s = Math.sqrt(Math.abs(a * d - b * c));
      if (!(s > 0)) return;
      const px = Math.max(1, Math.round(size * s));
      const wrap = wrapLocal > 0 ? Math.max(1, Math.round(wrapLocal * s)) : 0;
      const spacing = Math.round(spacingLocal * s);
      const outline = outlineLocal > 0 ? Math.max(1, Math.round(outlineLocal * s)) : 0;
      const font = `${px}px ${this.familyOf(names)}`;
      const key = font + '|' + wrap + '|' + spans.map((sp) => sp[1] + ':' + sp[0]).join('\u0001');
      let lay = this.layouts.get(key);
      if (!lay) {
        if (this.layouts.size > 2000) this.layouts.clear();
        lay = this.layout(font, wrap, spans);
        this.layouts.set(key, lay);
      }
      const n = lay.lines.length;
      const lineH = lay.ascent + lay.descent + 2 * outline;
      const blockW = lay.width + 2 * outline, blockH = n * lineH + (n - 1) * spacing;
      let tw = blockW / s, th = blockH / s, fit = 1;
      if (shrink && w > 0 && h > 0 && (tw > w || th > h)) fit = Math.min(w / tw, h / th);
      tw *= fit;
      th *= fit;
      const ox = align === 0 ? x : align === 1 ? x + (w - tw) / 2 : x + w - tw;
      const oy = valign === 0 ? y : valign === 1 ? y + (h - th) / 2 : y + h - th;
      out[0] = ox; out[1] = oy; out[2] = tw; out[3] = th;
      // Drawn in output pixels from the block's corner, on whole pixels when upright.
      let X = a * ox + c * oy + e, Y = b * ox + d * oy + f;
      if (b === 0 && c === 0) { X = Math.round(X); Y = Math.round(Y); }
      const k = fit / s;
      const look = `${key}|${align}|${outline}|${outlineRgba}|${bold}|${spacing}`;
      let block = this.blocks.get(look);
      if (!block) {
        block = { canvas: this.paintBlock(lay, align, font, blockW, blockH, lineH, spacing, outline, outlineRgba, bold, px) };
        this.blocks.set(look, block);
      }
      block.used = this.frame;
      ctx.setTransform(a * k, b * k, c * k, d * k, X, Y);
      ctx.globalAlpha = alpha;
      ctx.drawImage(block.canvas, 0, 0);
    },
    // A text block painted once into a picture of its own, as the desktop
    // keeps one texture per string: later frames only copy it. The shipped
    // faces have no bold file: bold is the regular face thickened by a stroke
    // of its own colour, em/12 wide, as the desktop emboldens it.
    paintBlock(lay, align, font, blockW, blockH, lineH, spacing, outline, outlineRgba, bold, px) {
      const pic = document.createElement('canvas');
      pic.width = Math.max(1, blockW);
      pic.height = Math.max(1, blockH);
      const g = pic.getContext('2d');
      g.font = font;
      g.textBaseline = 'alphabetic';
      g.lineJoin = 'round';
      lay.lines.forEach((line, i) => {
        const free = lay.width - line.width;
        const offset = outline + (align === 0 ? 0 : align === 1 ? Math.floor(free / 2) : free);
        const by = i * (lineH + spacing) + outline + lay.ascent;
        if (outline > 0) {
          g.lineWidth = 2 * outline;
          g.strokeStyle = cssColor(outlineRgba);
          for (const r of line.runs) g.strokeText(r.text, offset + r.x, by);
        }
        for (const r of line.runs) {
          g.fillStyle = cssColor(r.rgba);
          g.fillText(r.text, offset + r.x, by);
          if (!bold) continue;
          g.lineWidth = px / 12;
          g.strokeStyle = g.fillStyle;
          g.strokeText(r.text, offset + r.x, by);
        }
      });
      return pic;
    },
    // Text blocks and scaled copies not drawn for 5 s are let go.
    endFrame() {
      ctx.restore();
      if (++this.frame % 300 !== 0) return;
      const stale = (map) => { for (const [k, v] of map) if (this.frame - v.used > 300) map.delete(k); };
      stale(this.blocks);
      for (const pic of this.scaledPictures) {
        stale(pic.scaled);
        if (!pic.scaled.size) this.scaledPictures.delete(pic);
      }
    },
  };

  // ---- sound ----------------------------------------------------------------
  const audio = {
    ctx: null,
    clips: new Map(),  // id -> {bytes, buffer, decoding}
    nextClip: 1,
    music: null,       // {id, loop, volume, source, gain}
    context() {
      if (!this.ctx) {
        const AC = window.AudioContext || window.webkitAudioContext;
        if (!AC) return null;
        this.ctx = new AC();
      }
      return this.ctx;
    },
    // The first touch: browsers allow sound from here on.
    unlock() {
      const c = this.context();
      if (!c || c.state === 'running') return;
      c.resume().then(() => this.startMusic()).catch(() => {});
    },
    open(path) {
      const bytes = readAsset(path);
      if (!bytes) return 0;
      const id = this.nextClip++;
      this.clips.set(id, { bytes, buffer: null, decoding: null });
      return id;
    },
    close(id) { this.clips.delete(id); },
    // Decoded once, on first use.
    buffer(id) {
      const clip = this.clips.get(id);
      const c = this.context();
      if (!clip || !c) return Promise.resolve(null);
      if (!clip.decoding) {
        const copy = clip.bytes.slice().buffer;
        clip.decoding = c.decodeAudioData(copy).then((buf) => (clip.buffer = buf))
          .catch((e) => { console.error(`sound ${id}: the browser cannot decode it: ${e}`); return null; });
      }
      return clip.decoding;
    },
    playMusic(id, loop, volume) {
      this.stopMusic();
      this.music = { id, loop: !!loop, volume, source: null, gain: null, ended: false };
      this.startMusic();
    },
    startMusic() {
      const m = this.music;
      const c = this.ctx;
      if (!m || m.source || !c || c.state !== 'running') return;
      this.buffer(m.id).then((buf) => {
        if (!buf || this.music !== m || m.source) return;
        m.gain = c.createGain();
        m.gain.gain.value = m.volume;
        m.gain.connect(c.destination);
        m.source = c.createBufferSource();
        m.source.buffer = buf;
        m.source.loop = m.loop;
        m.source.connect(m.gain);
        m.source.onended = () => { if (this.music === m) m.ended = true; };
        m.source.start();
      });
    },
    stopMusic() {
      if (this.music && this.music.source) this.music.source.stop();
      this.music = null;
    },
    musicVolume(v) {
      if (!this.music) return;
      this.music.volume = v;
      if (this.music.gain) this.music.gain.gain.value = v;
    },
    // Music waiting for the first touch counts as playing: it starts then.
    musicPlaying() { return !!this.music && !this.music.ended; },
    playEffect(id, volume) {
      const c = this.ctx;
      if (!c || c.state !== 'running') return;
      this.buffer(id).then((buf) => {
        if (!buf) return;
        const g = c.createGain();
        g.gain.value = volume;
        g.connect(c.destination);
        const s = c.createBufferSource();
        s.buffer = buf;
        s.connect(g);
        s.start();
      });
    },
  };

  // ---- saved data (IndexedDB) -------------------------------------------------
  // /data is Emscripten's IndexedDB folder: the game saves into memory as on
  // disk (temporary file, backup, rename), and once a save is complete the
  // whole folder goes to IndexedDB in one transaction, so the stored copy is
  // always a finished save and its backup, never a half-written file.
  const saves = {
    synced: '',    // the folder as last stored: names, sizes and times
    syncing: false,
    waiters: [],
    mount() {
      FS.mkdir('/data');
      FS.mount(IDBFS, {}, '/data');
      Module.addRunDependency('pelto-saves');
      FS.syncfs(true, (err) => {
        if (err) console.error(`saved data cannot be read back: ${err}`);
        this.synced = this.signature();
        Module.removeRunDependency('pelto-saves');
      });
      if (navigator.storage && navigator.storage.persist) navigator.storage.persist();
    },
    // A few files: listed and compared after every frame, far cheaper than storing them.
    signature() {
      const parts = [];
      const walk = (dir) => {
        for (const name of FS.readdir(dir)) {
          if (name === '.' || name === '..') continue;
          const p = dir + '/' + name;
          const st = FS.stat(p);
          if (FS.isDir(st.mode)) walk(p);
          else parts.push(`${p}:${st.size}:${+st.mtime}`);
        }
      };
      walk('/data');
      return parts.join('|');
    },
    // Called between frames: whatever the game saved in the last frame is stored.
    sync() {
      if (this.syncing) return;
      const now = this.signature();
      if (now === this.synced) {
        const w = this.waiters;
        this.waiters = [];
        w.forEach((r) => r());
        return;
      }
      this.syncing = true;
      FS.syncfs(false, (err) => {
        this.syncing = false;
        if (err) console.error(`saved data cannot be stored: ${err}`);
        else this.synced = now;
        setTimeout(() => this.sync(), err ? 1000 : 0);
      });
    },
    // Resolves once every finished save is in IndexedDB.
    flush() {
      const p = new Promise((r) => this.waiters.push(r));
      this.sync();
      return p;
    },
  };

  // ---- input ----------------------------------------------------------------
  const coarse = window.matchMedia && window.matchMedia('(pointer: coarse)').matches;
  const input = {
    down: new Set(),
    // A text input took the focus. A phone has no keys: its own text box asks.
    editText(text, maxLength) {
      if (!coarse) return;
      setTimeout(() => {
        let v = window.prompt('', text);
        if (v === null) return;
        if (maxLength > 0) v = Array.from(v).slice(0, maxLength).join('');
        Module.ccall('pelto_replace_text', null, ['string'], [v]);
      }, 0);
    },
  };
  function pointer(phase, e) {
    const r = canvas.getBoundingClientRect();
    Module._pelto_pointer(phase, e.pointerId, e.pointerType === 'mouse' ? 1 : 0, e.clientX - r.left, e.clientY - r.top);
  }
  // What a browser allows only in answer to the player: sound, and on a phone
  // full screen in portrait. A mouse's press grants it; a finger's only when
  // it lifts (it might have been a scroll), so both ends ask.
  let fullScreenAsked = false;
  function gesture() {
    audio.unlock();
    if (fullScreenAsked || !coarse || testMode) return;
    fullScreenAsked = true;
    const el = document.documentElement;
    if (!el.requestFullscreen) return;
    el.requestFullscreen({ navigationUI: 'hide' })
      .then(() => screen.orientation && screen.orientation.lock && screen.orientation.lock('portrait'))
      .catch(() => { fullScreenAsked = false; });
  }
  canvas.addEventListener('pointerdown', (e) => {
    if (e.pointerType === 'mouse' && e.button !== 0) return;
    e.preventDefault();
    gesture();
    canvas.setPointerCapture(e.pointerId);
    input.down.add(e.pointerId);
    pointer(0, e);
  });
  canvas.addEventListener('pointermove', (e) => { if (input.down.has(e.pointerId)) pointer(1, e); });
  canvas.addEventListener('pointerup', (e) => {
    gesture();
    if (!input.down.delete(e.pointerId)) return;
    pointer(2, e);
  });
  canvas.addEventListener('pointercancel', (e) => { if (input.down.delete(e.pointerId)) pointer(3, e); });
  for (const ev of ['touchstart', 'touchmove', 'gesturestart', 'dblclick', 'contextmenu'])
    canvas.addEventListener(ev, (e) => e.preventDefault(), { passive: false });
  const keys = { Backspace: 8, Enter: 13, Escape: 27, ' ': 32 };
  window.addEventListener('keydown', (e) => {
    if (e.ctrlKey || e.metaKey || e.altKey) return;
    if (e.key in keys) {
      Module._pelto_key(keys[e.key]);
    } else if (e.key.length === 1 || Array.from(e.key).length === 1) {
      Module.ccall('pelto_typed', null, ['string'], [e.key]);
    } else {
      return;
    }
    e.preventDefault();
  });
  function away() {
    Module._pelto_focus_lost();
    input.down.clear();
    saves.sync();
  }
  window.addEventListener('blur', () => { if (Module.calledRun) away(); });
  document.addEventListener('visibilitychange', () => { if (document.hidden && Module.calledRun) away(); });

  // ---- the loop ---------------------------------------------------------------
  const stats = { frames: [], firstFrameAt: 0 };
  // `finish`: wait for the drawing to reach the canvas's pixels (the browser
  // otherwise rasterises later, outside the frame's time), for measuring.
  function frame(now, finish) {
    gfx.fit();
    const t0 = performance.now();
    Module._pelto_frame(now);
    if (finish) ctx.getImageData(0, 0, 1, 1);
    const spent = performance.now() - t0;
    if (stats.frames.length >= 600) stats.frames.shift();
    stats.frames.push(spent);
    if (!stats.firstFrameAt) stats.firstFrameAt = performance.now();
    saves.sync();
  }
  function loop(now) {
    frame(now);
    requestAnimationFrame(loop);
  }

  function fatal(title, text) {
    const box = document.getElementById('fatal');
    box.textContent = `${title}\n\n${text}`;
    box.hidden = false;
  }

  // The game's two faces as web fonts, loaded before the game starts so its
  // first texts already measure right.
  function loadFonts() {
    const faces = [new FontFace('PeltoSans', 'url(DejaVuSans.ttf)'),
                   new FontFace('PeltoFallback', 'url(DroidSansFallbackFull.ttf)')];
    return Promise.all(faces.map((f) => f.load().then((l) => document.fonts.add(l))));
  }

  window.Module = {
    canvas,
    host: { gfx, audio, saves, input, fatal },
    preRun: [() => {
      saves.mount();
      Module.addRunDependency('pelto-fonts');
      loadFonts().catch((e) => console.error(`fonts: ${e}`))
        .finally(() => Module.removeRunDependency('pelto-fonts'));
    }],
    postRun: [() => {
      gfx.fit();
      if (testMode) {
        Module._pelto_draw();
        stats.firstFrameAt = performance.now();
        return;
      }
      requestAnimationFrame(loop);
    }],
    print: (t) => console.log(t),
    printErr: (t) => console.warn(t),
  };

  // The test's handle on the game (test mode only).
  if (testMode) {
    window.pelto = {
      ready: () => !!Module.calledRun,
      command: (line) => Module.ccall('pelto_command', 'string', ['string'], [line]),
      draw: () => { gfx.fit(); Module._pelto_draw(); },
      // One frame as the loop runs it, timed to its last pixel; `now` in ms.
      frame: (now) => frame(now, true),
      picturesPending: () => gfx.pending,
      flushSaves: () => saves.flush(),
      stats,
    };
  }
})();
