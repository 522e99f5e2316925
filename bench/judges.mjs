// What outside judges make of the page: Lighthouse's scores and total blocking time, mobile
// (a mid phone on slow 4G, its CPU slowed 4x) and desktop, each the median of ROUNDS runs, beside
// the same page without its script, judged in turn as the reference; and what axe-core finds at
// the desktop, with a box open, and on a phone upright and on its side. The site is served
// gzipped, as hosts serve it: Python's web server sends everything uncompressed, which
// Lighthouse would count against the page.
//   node bench/judges.mjs SITE_DIR ROUNDS   (bench/judges installs the packages and runs it;
//   0 rounds runs axe-core alone)
import { spawn } from 'node:child_process';
import { readFileSync, readdirSync, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { dirname, extname, join, relative } from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';
import { Chromium, sleep } from '../tests/web/chromium.mjs';

const [site, roundsText] = process.argv.slice(2);
const rounds = Math.max(0, Number(roundsText ?? 3) || 0);
const packages = join(dirname(fileURLToPath(import.meta.url)), 'npm', 'node_modules');
const AXE_TAGS = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa', 'best-practice'];

const median = (values) => {
    const sorted = [...values].sort((a, b) => a - b);
    const middle = sorted.length >> 1;
    return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

// Every file of the site held in memory, as it is and gzipped, as a host with compression on
// sends it to a browser that accepts gzip.
const TYPES = {
    '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
    '.css': 'text/css', '.json': 'application/json', '.webmanifest': 'application/manifest+json',
    '.svg': 'image/svg+xml', '.png': 'image/png', '.jpg': 'image/jpeg', '.jpeg': 'image/jpeg',
    '.ico': 'image/x-icon', '.txt': 'text/plain; charset=utf-8',
};
const PACKED = new Set(['.html', '.js', '.wasm', '.css', '.json', '.webmanifest', '.svg', '.txt', '.ico']);
const files = new Map();
const walk = (folder) => {
    for (const name of readdirSync(folder)) {
        const path = join(folder, name);
        if (statSync(path).isDirectory()) { walk(path); continue; }
        const body = readFileSync(path);
        const type = TYPES[extname(name).toLowerCase()] ?? 'application/octet-stream';
        const packed = PACKED.has(extname(name).toLowerCase()) ? gzipSync(body, { level: 9 }) : null;
        files.set('/' + relative(site, path).split('\\').join('/'), { body, type, packed });
    }
};
walk(site);
// The reference, judged in the same run: the page as written, without its script, which shows
// the same window from the same files and runs nothing. What the page costs above it is what the
// game's own start-up adds on this machine, whatever the machine.
const STATIC = '/static.html';
{
    const page = files.get('/index.html').body.toString('utf8');
    const body = Buffer.from(page.replace(/<script>[\s\S]*?<\/script>/g, ''));
    files.set(STATIC, { body, type: TYPES['.html'], packed: gzipSync(body, { level: 9 }) });
}
const server = createServer((request, response) => {
    let path = decodeURIComponent(new URL(request.url, 'http://host').pathname);
    if (path.endsWith('/')) path += 'index.html';
    const file = files.get(path);
    if (!file) {
        response.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found');
        return;
    }
    const gzip = file.packed && /\bgzip\b/.test(request.headers['accept-encoding'] ?? '');
    response.writeHead(200, {
        'Content-Type': file.type, 'Cache-Control': 'no-cache', Vary: 'Accept-Encoding',
        ...(gzip ? { 'Content-Encoding': 'gzip' } : {}),
    });
    response.end(gzip ? file.packed : file.body);
});
await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
const url = `http://127.0.0.1:${server.address().port}/`;
const stop = (why) => {
    console.error(`bench/judges: ${why}`);
    process.exit(1);
};
setTimeout(() => stop('the benchmark took longer than twenty minutes'), 20 * 60000).unref();

// One Lighthouse run, in a Chromium of its own: its category scores, the figures it reports
// and the audits of accessibility and best practices the page failed.
function lighthouse(formFactor, path = '') {
    const cli = join(packages, 'lighthouse', 'cli', 'index.js');
    const args = [cli, url + path.replace(/^\//, ''), '--output=json', '--output-path=stdout', '--quiet',
        '--only-categories=performance,accessibility,best-practices,seo',
        '--chrome-flags=--headless=new --no-sandbox --disable-gpu',
        ...(formFactor === 'desktop' ? ['--preset=desktop'] : [])];
    return new Promise((resolve, reject) => {
        const child = spawn(process.execPath, args, { stdio: ['ignore', 'pipe', 'pipe'] });
        let out = '', errors = '';
        child.stdout.on('data', (data) => { out += data; });
        child.stderr.on('data', (data) => { errors += data; });
        child.on('exit', (code) => {
            if (code !== 0) { reject(new Error(`lighthouse ${formFactor} exited ${code}: ${errors.slice(-2000)}`)); return; }
            const report = JSON.parse(out);
            const failed = ['accessibility', 'best-practices'].flatMap((category) =>
                report.categories[category].auditRefs
                    .filter((ref) => ref.weight > 0 && report.audits[ref.id].score !== null &&
                                     report.audits[ref.id].score < 1)
                    .map((ref) => ref.id));
            const figure = (id) => report.audits[id].numericValue;
            resolve({
                scores: Object.fromEntries(Object.entries(report.categories).map(([id, c]) => [id, c.score])),
                tbt: figure('total-blocking-time'), fcp: figure('first-contentful-paint'),
                lcp: figure('largest-contentful-paint'), tti: figure('interactive'),
                cls: figure('cumulative-layout-shift'), failed,
                // The longest tasks, by the script they were attributed to, with when they began.
                longTasks: (report.audits['long-tasks']?.details?.items ?? []).slice(0, 4).map((item) =>
                    `${item.url.split('/').pop() || 'the page'} ${item.duration.toFixed(0)} ms at ${item.startTime.toFixed(0)}`),
                console: (report.audits['errors-in-console'].details?.items ?? []).map((item) => item.description),
            });
        });
    });
}

if (rounds) console.log(`Lighthouse ${JSON.parse(readFileSync(join(packages, 'lighthouse', 'package.json'))).version}, ` +
    `median of ${rounds} runs, the site served gzipped from ${url}`);
const CATEGORIES = ['performance', 'accessibility', 'best-practices', 'seo'];
for (const formFactor of rounds ? ['mobile', 'desktop'] : []) {
    const runs = [], references = [];
    for (let round = 0; round < rounds; ++round) {
        // The page and its reference in turn, so that both meet the machine in the same state.
        references.push(await lighthouse(formFactor, STATIC).catch((error) => stop(error.message)));
        const run = await lighthouse(formFactor).catch((error) => stop(error.message));
        runs.push(run);
        console.log(`  ${formFactor} run ${round + 1}: ` +
            CATEGORIES.map((id) => `${id} ${run.scores[id].toFixed(2)}`).join(', ') +
            `; total blocking time ${run.tbt.toFixed(0)} ms (without its script ` +
            `${references.at(-1).tbt.toFixed(0)} ms)` +
            (run.longTasks.length ? `; longest tasks: ${run.longTasks.join(', ')}` : ''));
    }
    const of = (pick) => median(runs.map(pick));
    console.log(`${formFactor.padEnd(7)} ` +
        CATEGORIES.map((id) => `${id} ${of((run) => run.scores[id]).toFixed(2)}`).join(', '));
    console.log(`${''.padEnd(7)} total blocking time ${of((run) => run.tbt).toFixed(0)} ms, ` +
        `first contentful paint ${of((run) => run.fcp).toFixed(0)} ms, largest ${of((run) => run.lcp).toFixed(0)} ms, ` +
        `interactive ${of((run) => run.tti).toFixed(0)} ms, layout shift ${of((run) => run.cls).toFixed(3)}`);
    const reference = (pick) => median(references.map(pick));
    console.log(`${''.padEnd(7)} the page without its script: performance ` +
        `${reference((run) => run.scores.performance).toFixed(2)}, total blocking time ` +
        `${reference((run) => run.tbt).toFixed(0)} ms; the script adds ` +
        `${(of((run) => run.tbt) - reference((run) => run.tbt)).toFixed(0)} ms of blocking time`);
    const failed = [...new Set(runs.flatMap((run) => run.failed))];
    if (failed.length) console.log(`${''.padEnd(7)} failed (in any run): ${failed.join(', ')}`);
    const said = [...new Set(runs.flatMap((run) => run.console))];
    if (said.length) console.log(`${''.padEnd(7)} console: ${said.join(' | ')}`);
}

// axe-core in our own headless Chromium, on the page once ready.
const browser = new Chromium();
const axeSource = readFileSync(join(packages, 'axe-core', 'axe.min.js'), 'utf8');
async function waitFor(what, expression, seconds = 30) {
    const end = performance.now() + seconds * 1000;
    while (performance.now() < end) {
        if (await browser.evaluate(expression).catch(() => false)) return;
        await sleep(50);
    }
    await browser.close();
    stop(`${what} did not happen within ${seconds} s`);
}
async function axe(what, { width, height, phone = false, box = false }) {
    await browser.openTab();
    await browser.send('Emulation.setDeviceMetricsOverride',
        { width, height, deviceScaleFactor: phone ? 3 : 1, mobile: phone });
    if (phone) await browser.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
    await browser.send('Page.navigate', { url });
    await waitFor(`${what}: the page getting ready`, `document.documentElement.dataset.state === 'ready'`);
    if (box) {
        await browser.evaluate(`document.getElementById('PushButton3').click()`);
        await waitFor(`${what}: the box opening`, `document.getElementById('box').open`);
    }
    await browser.evaluate(axeSource);
    const violations = await browser.evaluate(`axe.run(document, { runOnly: { type: 'tag',
        values: ${JSON.stringify(AXE_TAGS)} } }).then((result) => result.violations.map((v) =>
        ({ id: v.id, impact: v.impact, targets: v.nodes.map((node) => node.target.join(' ')) })))`);
    console.log(`  ${what.padEnd(34)} ${violations.length} violation${violations.length === 1 ? '' : 's'}`);
    for (const { id, impact, targets } of violations) {
        console.log(`    ${id} (${impact}): ${targets.length} element${targets.length === 1 ? '' : 's'}: ` +
            `${targets.slice(0, 6).join(', ')}${targets.length > 6 ? ', …' : ''}`);
    }
    return violations.length;
}
console.log(`axe-core ${JSON.parse(readFileSync(join(packages, 'axe-core', 'package.json'))).version} ` +
    `(${AXE_TAGS.join(', ')}):`);
let found = 0;
found += await axe('desktop 1280x800', { width: 1280, height: 800 });
found += await axe('desktop 1280x800, a box open', { width: 1280, height: 800, box: true });
found += await axe('phone 390x844 (touch)', { width: 390, height: 844, phone: true });
found += await axe('phone 390x844 (touch), a box open', { width: 390, height: 844, phone: true, box: true });
found += await axe('phone 844x390 (touch)', { width: 844, height: 390, phone: true });
console.log(`axe-core: ${found} violation${found === 1 ? '' : 's'} in all`);
await browser.close();
server.close();
process.exit(0);
