// The screen's pixels, as a browser's screenshot gives them, read in Node alone: how well a
// button's text and border stand out, measured as a player's eye gets them, whatever colours
// the style sheet asked for.
import { inflateSync } from 'node:zlib';

// A PNG of 8 bits a channel (grey, RGB or RGBA, not interlaced), as { width, height, at(x, y) }
// with at giving [red, green, blue].
export function decodePng(buffer) {
    let offset = 8;
    let header = null;
    const data = [];
    while (offset < buffer.length) {
        const length = buffer.readUInt32BE(offset);
        const type = buffer.toString('latin1', offset + 4, offset + 8);
        const body = buffer.subarray(offset + 8, offset + 8 + length);
        if (type === 'IHDR') {
            header = { width: body.readUInt32BE(0), height: body.readUInt32BE(4), depth: body[8], kind: body[9], interlace: body[12] };
        } else if (type === 'IDAT') {
            data.push(body);
        }
        offset += length + 12;
    }
    const channels = { 0: 1, 2: 3, 4: 2, 6: 4 }[header?.kind];
    if (!channels || header.depth !== 8 || header.interlace) throw new Error('a PNG of a kind this reader does not read');
    const { width, height } = header;
    const raw = inflateSync(Buffer.concat(data));
    const stride = width * channels;
    const pixels = Buffer.alloc(stride * height);
    for (let y = 0; y < height; ++y) {
        const filter = raw[y * (stride + 1)];
        const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
        for (let x = 0; x < stride; ++x) {
            const left = x >= channels ? pixels[y * stride + x - channels] : 0;
            const up = y > 0 ? pixels[(y - 1) * stride + x] : 0;
            const corner = x >= channels && y > 0 ? pixels[(y - 1) * stride + x - channels] : 0;
            const guess = left + up - corner;
            const paeth = Math.abs(guess - left) <= Math.abs(guess - up) && Math.abs(guess - left) <= Math.abs(guess - corner) ? left
                : Math.abs(guess - up) <= Math.abs(guess - corner) ? up : corner;
            const predicted = [0, left, up, (left + up) >> 1, paeth][filter];
            pixels[y * stride + x] = (line[x] + predicted) & 0xff;
        }
    }
    const at = (x, y) => {
        const i = y * stride + x * channels;
        return channels < 3 ? [pixels[i], pixels[i], pixels[i]] : [pixels[i], pixels[i + 1], pixels[i + 2]];
    };
    return { width, height, at };
}

// WCAG's contrast ratio of two colours.
export function contrast(a, b) {
    const luminance = (rgb) => rgb.map((value) => {
        const c = value / 255;
        return c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
    }).reduce((sum, c, i) => sum + c * [0.2126, 0.7152, 0.0722][i], 0);
    const [light, dark] = [luminance(a), luminance(b)].sort((x, y) => y - x);
    return (light + 0.05) / (dark + 0.05);
}

// How a control stands out on IMAGE, given its box in the image's pixels: its text against its
// own face (the commonest colour inside it), and its left border against what is beside it.
export function standsOut(image, [left, top, right, bottom]) {
    const counts = new Map();
    const inside = [];
    for (let y = top + 3; y < bottom - 3; ++y) {
        for (let x = left + 3; x < right - 3; ++x) {
            const rgb = image.at(x, y);
            inside.push(rgb);
            counts.set(rgb.join(), (counts.get(rgb.join()) ?? 0) + 1);
        }
    }
    const face = [...counts.entries()].sort((a, b) => b[1] - a[1])[0][0].split(',').map(Number);
    const text = Math.max(...inside.map((rgb) => contrast(rgb, face)));
    const middle = Math.round((top + bottom) / 2);
    const beside = image.at(left - 4, middle);
    let border = 1;
    for (let x = left - 2; x <= left + 2; ++x) border = Math.max(border, contrast(image.at(x, middle), beside));
    return { text, border, face };
}
