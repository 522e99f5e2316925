// Two builds of the site for the tests that serve it themselves (offline.mjs, deploy.mjs), the
// host of the tests' own that serves them, and what tells which build a page's files came from.
import { spawnSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { cpSync, mkdirSync, readdirSync, readFileSync, statSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { dirname, extname, join, relative, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { sleep } from './chromium.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const fail = (why) => { throw new Error(why); };

// A build of the site: every file but the service worker, by its path, with its SHA-256.
export const sha256 = (bytes) => createHash('sha256').update(bytes).digest('hex');
export function filesOf(folder) {
    const walk = (dir) => readdirSync(dir).flatMap((name) => {
        const path = join(dir, name);
        return statSync(path).isDirectory() ? walk(path) : [path];
    });
    return Object.fromEntries(walk(folder).map((path) => [relative(folder, path), sha256(readFileSync(path))])
        .filter(([name]) => name !== 'sw.js'));
}

// The module's files as a page names them: velmoran.<digest>.js and velmoran.<digest>.wasm.
const MODULE_NAME = /velmoran\.[0-9a-f]{16}\.(?:js|wasm)/g;
export function moduleOf(folder) {
    const named = [...new Set(readFileSync(join(folder, 'index.html'), 'utf8').match(MODULE_NAME))];
    const [scripts, wasms] = ['.js', '.wasm'].map((extension) => named.filter((name) => name.endsWith(extension)));
    if (scripts.length !== 1 || wasms.length !== 1) fail(`${folder}/index.html names the module's files ${named}`);
    return { script: scripts[0], wasm: wasms[0] };
}

// Build A is the site as built; build B the same with one text of the page, the module's
// script and the module itself changed, then named and sealed again as the build names and
// seals a site: a page that took A's page with B's module, or the reverse, would show it.
export const AGAIN_A = 'もう一度', AGAIN_B = 'もう一度遊ぶ';
const cmake = (script, variables) => {
    const run = spawnSync('cmake', [...Object.entries(variables).map(([name, value]) => `-D${name}=${value}`),
        '-P', resolve(here, '../../packaging/web', script)], { encoding: 'utf8' });
    if (run.status !== 0) fail(`${script} failed: ${run.stderr}`);
};
export function makeBuilds(site, work) {
    const A = join(work, 'a'), B = join(work, 'b'), linked = join(work, 'linked'), page = join(work, 'index.html');
    cpSync(site, A, { recursive: true });
    cpSync(site, B, { recursive: true });
    mkdirSync(linked);
    // The page and the module as they were before the build named the module's files.
    const { script, wasm } = moduleOf(A);
    const text = readFileSync(join(A, 'index.html'), 'utf8');
    if (!text.includes(`>${AGAIN_A}</button>`)) fail(`index.html has no button ${AGAIN_A}`);
    writeFileSync(page, text.replace(`>${AGAIN_A}</button>`, `>${AGAIN_B}</button>`)
        .replaceAll(script, '@VELMORAN_MODULE_SCRIPT@').replaceAll(wasm, '@VELMORAN_MODULE_WASM@'));
    writeFileSync(join(linked, 'velmoran.js'),
        readFileSync(join(A, script), 'utf8').replaceAll(`"${wasm}"`, '"velmoran.wasm"') + '\n// B\n');
    // A custom section at the end of a WebAssembly module is read by no one: id 0, its size,
    // then its name's length and its name.
    writeFileSync(join(linked, 'velmoran.wasm'), Buffer.concat([readFileSync(join(A, wasm)), Buffer.from([0, 2, 1, 0x42])]));
    cmake('name-module.cmake', { SITE: B, MODULE: linked, PAGE: page });
    cmake('seal.cmake', { SITE: B });
    return { folders: { A, B }, files: { A: filesOf(A), B: filesOf(B) } };
}

// The host: the long caching many hosts give to every file, so that the browser's own cache
// still holds A's files when B comes. ROUTE(path) gives, for a path below the host's root,
// the folders to look in, in order, and the file's name inside them. It can go down and come
// back at the same address.
const TYPES = {
    '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
    '.jpg': 'image/jpeg', '.png': 'image/png', '.svg': 'image/svg+xml',
    '.webmanifest': 'application/manifest+json', '.txt': 'text/plain; charset=utf-8',
};
export class Host {
    constructor(route) {
        this.route = route;
        this.port = 0;
        this.requests = [];
    }

    answer(request, response) {
        let path = decodeURIComponent(new URL(request.url, 'http://host').pathname);
        this.requests.push(path);
        if (path.endsWith('/')) path += 'index.html';
        const { folders = [], name = '' } = this.route(path) || {};
        for (const folder of folders) {
            const file = join(folder, name);
            if (relative(folder, file).startsWith('..')) break;
            let body = null;
            try {
                body = readFileSync(file);
            } catch {
                continue;
            }
            response.writeHead(200, {
                'Content-Type': TYPES[extname(file)] ?? 'application/octet-stream',
                'Cache-Control': 'max-age=3600',
            }).end(body);
            return;
        }
        response.writeHead(404).end();
    }

    start() {
        this.server = createServer((request, response) => this.answer(request, response));
        return new Promise((started) => this.server.listen(this.port, '127.0.0.1', () => {
            this.port = this.server.address().port;
            started();
        }));
    }

    stop() {
        this.server.closeAllConnections();
        return new Promise((stopped) => this.server.close(stopped));
    }
}

// Every response the tab gets from now on, with its status and its body's SHA-256 where the
// browser still has the body. A response the page gave up on (a script not found) has no body.
export function recordResponses(browser) {
    const responses = [], pending = new Map();
    const stop = browser.onEvent(({ method, params, sessionId }) => {
        if (sessionId !== browser.session) return;
        if (method === 'Network.responseReceived') {
            pending.set(params.requestId, params.response);
        } else if (method === 'Network.loadingFailed' && pending.has(params.requestId)) {
            const { url, status } = pending.get(params.requestId);
            responses.push({ url, status, failed: params.errorText });
        } else if (method === 'Network.loadingFinished' && pending.has(params.requestId)) {
            const { url, status } = pending.get(params.requestId);
            responses.push(browser.send('Network.getResponseBody', { requestId: params.requestId }).then(
                ({ body, base64Encoded }) => ({
                    url, status, digest: sha256(Buffer.from(body, base64Encoded ? 'base64' : 'utf8')),
                }),
                (error) => ({ url, status, unread: error.message })));
        }
    });
    return async () => { stop(); return Promise.all(responses); };
}

// Which of BUILDS (name: files) a load's responses below the site's address SITE all belong
// to, of those whose body it read: none when it mixed two.
const read = (site, responses) => responses.filter((response) => response.url.startsWith(site) && response.digest);
export function buildsOf(builds, site, responses) {
    let common = Object.keys(builds);
    for (const { url, digest } of read(site, responses)) {
        const name = decodeURIComponent(url.slice(site.length).split('?')[0]) || 'index.html';
        common = common.filter((build) => builds[build][name] === digest);
    }
    return common;
}

// Which builds a response's file is of, for saying how a load mixed them.
export function ofBuilds(builds, site, responses) {
    return read(site, responses).map(({ url, digest }) => {
        const name = url.slice(site.length) || 'index.html';
        const of = Object.keys(builds).filter((build) => builds[build][name] === digest);
        return `${name === 'index.html' ? '(page)' : name} of ${of.join('+') || 'neither'}`;
    }).join(', ');
}

// Plays the scenarios in order in one browser, each failure told and kept as a screenshot named
// with PREFIX; with `chained`, the scenarios after a failed one are left out, as they build on
// it. What the page throws fails its scenario. Returns the failures.
export async function playScenarios(browser, scenarios, { shots, prefix, chained = false }) {
    const failures = [];
    for (const [name, play] of Object.entries(scenarios)) {
        const seen = browser.console.length;
        try {
            await play();
            const thrown = browser.console.slice(seen).filter((line) => line.startsWith('uncaught'));
            if (thrown.length) throw new Error(`the page threw: ${thrown.join('; ')}`);
        } catch (error) {
            failures.push(`FAIL: ${name}: ${error.message}`);
            console.error(failures.at(-1));
            if (browser.session) {
                const shot = join(shots, `${prefix}-${name.replace(/[^\p{L}\p{N}]+/gu, '-')}.png`);
                await Promise.race([browser.screenshot(shot).catch(() => {}), sleep(5000)]);
            }
            if (chained) break;
        }
    }
    return failures;
}
