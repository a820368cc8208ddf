// serve.mjs FOLDER PORT [HOST]: serves a folder of static files, compressed where that helps, until
// it is stopped. It prints the addresses that it can be reached at.
import {createServer} from 'node:http';
import {createReadStream, readdirSync, readFileSync, statSync} from 'node:fs';
import {networkInterfaces} from 'node:os';
import {extname, join, normalize, sep} from 'node:path';
import {promisify} from 'node:util';
import {gzip} from 'node:zlib';

const [folder, port = '8080', host = '0.0.0.0'] = process.argv.slice(2);
const types = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.mjs': 'text/javascript; charset=utf-8',
    '.css': 'text/css; charset=utf-8',
    '.json': 'application/json',
    '.wasm': 'application/wasm',
    '.data': 'application/octet-stream',
    '.wav': 'audio/wav',
    '.ogg': 'audio/ogg',
    '.png': 'image/png',
};
const compressed = new Set(['.html', '.js', '.mjs', '.css', '.json', '.wasm', '.data', '.wav']);

// Each file is compressed once, before it is first asked for, and again after it has changed.
const packed = new Map();
const zip = promisify(gzip);
function gzipped(file, stat) {
    const known = packed.get(file);
    if (known && known.time === stat.mtimeMs) return known.bytes;
    const bytes = Promise.resolve().then(() => zip(readFileSync(file), {level: 6}));
    packed.set(file, {time: stat.mtimeMs, bytes});
    return bytes;
}
for (const name of readdirSync(folder, {recursive: true})) {
    const file = join(folder, name);
    const stat = statSync(file);
    if (stat.isFile() && compressed.has(extname(file))) gzipped(file, stat).catch(() => {});
}

const server = createServer(async (request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://here').pathname);
    const file = normalize(join(folder, path.endsWith('/') ? path + 'index.html' : path));
    let stat = null;
    try {
        if (!file.startsWith(normalize(folder) + sep)) throw new Error('outside');
        stat = statSync(file);
        if (!stat.isFile()) throw new Error('not a file');
    } catch {
        response.writeHead(404).end('Not found');
        return;
    }
    const type = extname(file);
    const headers = {'Content-Type': types[type] || 'application/octet-stream', 'Cache-Control': 'no-cache'};
    const zipped = compressed.has(type) && /\bgzip\b/.test(request.headers['accept-encoding'] || '');
    let body = null;
    try {
        if (zipped) body = await gzipped(file, stat);
    } catch {
        response.writeHead(404).end('Not found');
        return;
    }
    if (zipped) headers['Content-Encoding'] = 'gzip';
    headers['Content-Length'] = body ? body.length : stat.size;
    response.writeHead(200, headers);
    if (request.method === 'HEAD') {
        response.end();
    } else if (body) {
        response.end(body);
    } else {
        createReadStream(file).pipe(response);
    }
});

server.listen(Number(port), host, () => {
    const {port: bound} = server.address();
    console.log(`Serving ${folder} at http://127.0.0.1:${bound}/`);
    if (host === '0.0.0.0') {
        for (const entries of Object.values(networkInterfaces())) {
            for (const entry of entries) {
                if (entry.family === 'IPv4' && !entry.internal) {
                    console.log(`On the local network: http://${entry.address}:${bound}/`);
                }
            }
        }
    }
});
