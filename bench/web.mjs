// Web benchmark: what a player downloads, and how long the page takes from the start of its
// loading to the game's first frame, against fetching and compiling the same module alone.
//   node bench/web.mjs SITE_DIR ROUNDS SITE_URL
// Every round loads the page with the browser's cache off, as a first visit does.
import { readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { Chromium, sleep } from '../tests/web/chromium.mjs';

const [site, roundsText, url] = process.argv.slice(2);
const rounds = Number(roundsText);
const MB = 1e6;
const median = (values) => {
    const sorted = [...values].sort((a, b) => a - b);
    const middle = sorted.length >> 1;
    return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

// Sizes as served and as a server that compresses would send them.
let raw = 0, gzipped = 0;
console.log('file                  bytes     gzip -9');
for (const name of readdirSync(site).sort()) {
    const bytes = readFileSync(join(site, name));
    const packed = gzipSync(bytes, { level: 9 }).length;
    raw += bytes.length;
    gzipped += packed;
    console.log(`${name.padEnd(18)} ${String(bytes.length).padStart(9)} ${String(packed).padStart(11)}`);
}
console.log(`total              ${(raw / MB).toFixed(2).padStart(7)} MB ${(gzipped / MB).toFixed(2).padStart(8)} MB` +
    `  (${(gzipped / (10 * MB)).toFixed(2)} of the 10 MB budget)`);

const browser = new Chromium();
const fail = (why) => { console.error(`FAIL: ${why}`); browser.close(); process.exit(1); };
setTimeout(() => fail('the benchmark took longer than ten minutes'), 600000).unref();

// The first frame is the first screenshot showing the Demon King's portrait, a well of many
// colours near the top left of the page. Each round has a new tab with the cache off.
async function firstFrame() {
    if (browser.session) {
        await browser.send('Target.closeTarget', { targetId: browser.target }, null);
    }
    await browser.openTab();
    await browser.send('Network.enable');
    await browser.send('Network.setCacheDisabled', { cacheDisabled: true });
    const start = performance.now();
    await browser.send('Page.navigate', { url });
    while (performance.now() - start < 60000) {
        // While the page commits its navigation there is, for a moment, nothing to capture.
        const shot = await browser.region(20, 40, 160, 120).catch(() => null);
        if (shot && new Set(shot.data).size > 200) return performance.now() - start;
    }
    fail('no first frame within 60 s');
}

// The reference: the page's own origin fetches and compiles the module, and nothing more.
async function compileAlone() {
    return browser.evaluate(`(async () => {
        const start = performance.now();
        await WebAssembly.compileStreaming(fetch('velmoran.wasm', { cache: 'no-store' }));
        return performance.now() - start;
    })()`);
}

const frames = [], compiles = [], ratios = [];
for (let round = 0; round < rounds; ++round) {
    const frame = await firstFrame();
    await sleep(500);
    const compile = await compileAlone();
    frames.push(frame);
    compiles.push(compile);
    ratios.push(frame / compile);
    console.log(`round ${round + 1}: first frame ${frame.toFixed(0)} ms, module alone ${compile.toFixed(0)} ms`);
}
console.log(`first frame: median ${median(frames).toFixed(0)} ms (budget 3000 ms)`);
console.log(`module fetched and compiled alone: median ${median(compiles).toFixed(0)} ms`);
console.log(`first frame / module alone: ${median(ratios).toFixed(2)} (median of the rounds)`);
browser.close();
process.exit(0);
