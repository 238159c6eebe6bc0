// A scripted Polar Cloud printer service for the tests: a socket.io server
// (2.x speaking Engine.IO 3, or 4.x speaking Engine.IO 4) over TLS on loopback,
// plus the job files and the snapshot storage form on the same HTTPS port.
// Tests steer it and read what it saw through the /ctl/ routes.
'use strict';
const fs = require('fs');
const https = require('https');
const crypto = require('crypto');
const path = require('path');

function arg(name, fallback) {
  const i = process.argv.indexOf('--' + name);
  return i > 0 ? process.argv[i + 1] : fallback;
}

const version = arg('version', '4');
const filesDir = arg('files', '.');
const state = {
  config: {
    register: { status: 'SUCCESS', serialNumber: 'ZT000001' },
    hello: 'auto',          // 'auto': SUCCESS when the signature verifies, else FAILED
    getUrl: 'answer',       // 'answer', 'refuse', 'never' or 'hold' (answered at /ctl/release)
    expires: 3600,
    unregister: 'SUCCESS',
    delays: {},             // per answer event name: ms before it goes out; -1: never
    holdFiles: false,       // job file answers wait for /ctl/release
    keys: {},               // serialNumber -> PEM public key known beforehand
  },
  events: [],
  uploads: [],
  challenges: new Map(),
};

function record(event, data, extra) {
  state.events.push(Object.assign({ event, data, t: Date.now() }, extra || {}));
}

function answer(socket, name, data) {
  const delay = state.config.delays[name];
  if (delay === -1) return;
  if (delay > 0) setTimeout(() => socket.emit(name, data), delay);
  else socket.emit(name, data);
}

function verify(challenge, signature, pem) {
  try {
    return crypto.verify('md5', Buffer.from(challenge, 'utf8'), pem, Buffer.from(signature || '', 'base64'));
  } catch (e) {
    return false;
  }
}

function onConnection(socket) {
  const challenge = crypto.randomBytes(12).toString('hex');
  state.challenges.set(socket.id, challenge);
  record('connect', {});
  socket.on('disconnect', () => record('disconnect', {}));
  socket.emit('welcome', { challenge });

  socket.on('register', (data) => {
    record('register', data);
    const a = Object.assign({}, state.config.register);
    if (a.status === 'SUCCESS' && data && data.publicKey) state.config.keys[a.serialNumber] = data.publicKey;
    answer(socket, 'registerResponse', a);
  });
  socket.on('hello', (data) => {
    const pem = data && state.config.keys[data.serialNumber];
    const verified = !!pem && typeof data.signature === 'string' && verify(challenge, data.signature, pem);
    record('hello', data, { verified, challenge });
    const status = state.config.hello === 'auto' ? (verified ? 'SUCCESS' : 'FAILED') : state.config.hello;
    answer(socket, 'helloResponse', { status });
  });
  socket.on('getUrl', (data) => {
    record('getUrl', data);
    if (state.config.getUrl === 'never') return;
    if (state.config.getUrl === 'refuse') {
      answer(socket, 'getUrlResponse', { status: 'FAILED', message: 'refused by the test' });
      return;
    }
    const port = server.address().port;
    const form = {
      status: 'SUCCESS', serialNumber: data.serialNumber, type: data.type, expires: state.config.expires,
      maxSize: 1048576, ctype: 'image/jpeg', method: 'post',
      url: state.config.uploadUrl || ('https://127.0.0.1:' + port + '/upload'),
      fields: {
        key: 'snap/' + data.serialNumber + '.jpg', acl: 'private', bucket: 'test-bucket',
        'X-Amz-Algorithm': 'AWS4-HMAC-SHA256', 'X-Amz-Credential': 'cred', 'X-Amz-Date': '20260101T000000Z',
        Policy: 'cG9saWN5', 'X-Amz-Signature': 'sig',
      },
    };
    if (state.config.getUrl === 'hold') {
      // Sent later on the connection that asked, if it is still there then.
      record('held', { event: 'getUrlResponse' });
      held.push(() => socket.emit('getUrlResponse', form));
      return;
    }
    answer(socket, 'getUrlResponse', form);
  });
  socket.on('unregister', (data) => {
    record('unregister', data);
    answer(socket, 'unregisterResponse', { serialNumber: data.serialNumber, status: state.config.unregister, message: 'bye' });
  });
  for (const name of ['status', 'customCommandList', 'setVersion', 'job']) {
    socket.on(name, (data) => record(name, data));
  }
}

function body(req, cb) {
  const chunks = [];
  req.on('data', (c) => chunks.push(c));
  req.on('end', () => cb(Buffer.concat(chunks)));
}

function json(res, code, value) {
  res.writeHead(code, { 'Content-Type': 'application/json' });
  res.end(JSON.stringify(value));
}

let io;
const held = [];  // job file and "getUrl" answers waiting for /ctl/release
function emitAll(event, data) {
  if (version === '2') Object.values(io.sockets.connected).forEach((s) => s.emit(event, data));
  else io.emit(event, data);
}
function connectedCount() {
  return version === '2' ? Object.keys(io.sockets.connected).length : io.sockets.sockets.size;
}

function handle(req, res) {
  const url = new URL(req.url, 'https://127.0.0.1');
  if (url.pathname.startsWith('/files/') && req.method === 'GET') {
    const name = path.basename(decodeURIComponent(url.pathname.slice(7)));
    if (state.config.holdFiles) {
      record('held', { name });
      // A client that gives the transfer up closes the connection before the answer.
      res.on('close', () => { if (!res.writableEnded) record('abandoned', { name }); });
      held.push(() => { if (!res.destroyed) handle(req, res); });
      return undefined;
    }
    const file = path.join(filesDir, name);
    if (!fs.existsSync(file)) return json(res, 404, { error: 'no file' });
    const data = fs.readFileSync(file);
    const range = /bytes=(\d+)-/.exec(req.headers.range || '');
    if (range) {
      const from = Number(range[1]);
      res.writeHead(206, { 'Content-Length': data.length - from,
        'Content-Range': 'bytes ' + from + '-' + (data.length - 1) + '/' + data.length });
      return res.end(data.subarray(from));
    }
    res.writeHead(200, { 'Content-Length': data.length });
    return res.end(data);
  }
  if (url.pathname === '/upload' && req.method === 'POST') {
    return body(req, (b) => {
      state.uploads.push({ contentType: req.headers['content-type'] || '', body: b.toString('latin1'), t: Date.now() });
      res.writeHead(204);
      res.end();
    });
  }
  if (url.pathname === '/ctl/events') return json(res, 200, state.events);
  if (url.pathname === '/ctl/uploads') return json(res, 200, state.uploads);
  if (url.pathname === '/ctl/clients') return json(res, 200, { count: connectedCount() });
  if (req.method === 'POST') {
    return body(req, (b) => {
      let v = {};
      try { v = b.length ? JSON.parse(b.toString('utf8')) : {}; } catch (e) { return json(res, 400, { error: 'json' }); }
      if (url.pathname === '/ctl/config') {
        for (const k of Object.keys(v)) {
          if (k === 'delays' || k === 'keys') Object.assign(state.config[k], v[k]);
          else state.config[k] = v[k];
        }
        return json(res, 200, state.config);
      }
      if (url.pathname === '/ctl/emit') {
        record('emitted', { event: v.event });
        emitAll(v.event, v.data);
        return json(res, 200, { sent: connectedCount() });
      }
      if (url.pathname === '/ctl/release') {
        state.config.holdFiles = false;
        held.splice(0).forEach((answerLater) => answerLater());
        return json(res, 200, {});
      }
      if (url.pathname === '/ctl/disconnect') {
        // The server sends every client away (socket.io's disconnect(true)).
        const all = version === '2' ? Object.values(io.sockets.connected) : Array.from(io.sockets.sockets.values());
        all.forEach((sk) => sk.disconnect(true));
        return json(res, 200, { sent: all.length });
      }
      if (url.pathname === '/ctl/clear') {
        state.events = [];
        state.uploads = [];
        return json(res, 200, {});
      }
      return json(res, 404, {});
    });
  }
  return json(res, 404, {});
}

const server = https.createServer({ cert: fs.readFileSync(arg('cert')), key: fs.readFileSync(arg('key')) }, handle);
const ping = { pingInterval: Number(arg('ping-interval', '25000')), pingTimeout: Number(arg('ping-timeout', '20000')) };
if (version === '2') {
  io = require('socket.io-v2')(server, Object.assign({ serveClient: false }, ping));
} else {
  const { Server } = require('socket.io-v4');
  io = new Server(server, Object.assign({ serveClient: false }, ping));
}
io.on('connection', onConnection);
server.listen(Number(arg('port', '0')), '127.0.0.1', () => {
  const portFile = arg('port-file');
  if (portFile) fs.writeFileSync(portFile + '.tmp', String(server.address().port));
  if (portFile) fs.renameSync(portFile + '.tmp', portFile);
});
process.on('SIGTERM', () => process.exit(0));
