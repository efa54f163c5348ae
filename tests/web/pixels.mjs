// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures read as the desktop's contrast test reads the window: a PNG
// screenshot's pixels, WCAG 2 luminance and contrast, and what a text in
// an area looks like.
import { inflateSync } from 'node:zlib';

// An 8-bit, non-interlaced RGB or RGBA PNG (what chromium's screenshots
// are) as { width, height, at(x, y) -> [r, g, b] }.
export function decodePng(png) {
  if (png.readUInt32BE(0) !== 0x89504e47) throw new Error('not a PNG');
  let width = 0,
    height = 0,
    channels = 0;
  const data = [];
  for (let at = 8; at < png.length;) {
    const length = png.readUInt32BE(at);
    const type = png.toString('latin1', at + 4, at + 8);
    const body = png.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      const [depth, colour, , , interlace] = body.subarray(8);
      channels = { 2: 3, 6: 4 }[colour];
      if (depth !== 8 || !channels || interlace) throw new Error(`unsupported PNG: depth ${depth}, colour ${colour}`);
    } else if (type === 'IDAT') data.push(body);
    at += 12 + length;
  }
  const raw = inflateSync(Buffer.concat(data));
  const stride = width * channels;
  const out = Buffer.alloc(stride * height);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let i = 0; i < stride; ++i) {
      const a = i >= channels ? out[y * stride + i - channels] : 0;
      const b = y > 0 ? out[(y - 1) * stride + i] : 0;
      const c = i >= channels && y > 0 ? out[(y - 1) * stride + i - channels] : 0;
      let predicted = 0;
      if (filter === 1) predicted = a;
      else if (filter === 2) predicted = b;
      else if (filter === 3) predicted = (a + b) >> 1;
      else if (filter === 4) {
        const p = a + b - c,
          pa = Math.abs(p - a),
          pb = Math.abs(p - b),
          pc = Math.abs(p - c);
        predicted = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      out[y * stride + i] = (line[i] + predicted) & 255;
    }
  }
  return {
    width,
    height,
    at: (x, y) => {
      const i = y * stride + x * channels;
      return [out[i], out[i + 1], out[i + 2]];
    },
  };
}

export function luminance([r, g, b]) {
  const linear = (v) => {
    const s = v / 255;
    return s <= 0.04045 ? s / 12.92 : ((s + 0.055) / 1.055) ** 2.4;
  };
  return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
}

export function contrast(a, b) {
  const la = luminance(a),
    lb = luminance(b);
  return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05);
}

export const hex = (c) => '#' + c.map((v) => v.toString(16).padStart(2, '0')).join('');
export const rgb = (h) => [1, 3, 5].map((i) => parseInt(h.slice(i, i + 2), 16));

// What a text in an area ({ left, top, right, bottom }, right and bottom
// excluded) looks like: the most frequent colour there is what is behind
// it, and the pixel of highest contrast to that is the text. An area that
// shows no text reads near 1.
export function read(picture, { left, top, right, bottom }) {
  const counts = new Map();
  for (let y = top; y < bottom; ++y)
    for (let x = left; x < right; ++x) {
      const key = hex(picture.at(x, y));
      counts.set(key, (counts.get(key) || 0) + 1);
    }
  if (!counts.size) throw new Error(`empty area ${JSON.stringify({ left, top, right, bottom })}`);
  const background = [...counts].reduce((a, b) => (b[1] > a[1] ? b : a))[0];
  let text = background,
    ratio = 1;
  for (const key of counts.keys()) {
    const c = contrast(rgb(key), rgb(background));
    if (c > ratio) [text, ratio] = [key, c];
  }
  return { background, text, contrast: ratio };
}
