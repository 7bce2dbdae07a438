// The desktop keyring (Secret Service) through secret-tool, called with an
// argument list and the secret on stdin: never a shell, never a command line
// that shows the secret.
import { spawn } from 'node:child_process';

export const SERVICE = 'app.pebblo.Pebblo';
const TIMEOUT_MS = 5000;

function run(args, input) {
  return new Promise((resolve) => {
    let child;
    try {
      child = spawn('secret-tool', args, { stdio: ['pipe', 'pipe', 'pipe'] });
    } catch (e) {
      resolve({ code: -1, out: '', err: String(e.message || e) });
      return;
    }
    let out = '';
    let err = '';
    const timer = setTimeout(() => child.kill('SIGKILL'), TIMEOUT_MS);
    child.stdout.on('data', (d) => {
      if (out.length < 65536) out += d;
    });
    child.stderr.on('data', (d) => {
      if (err.length < 4096) err += d;
    });
    child.on('error', (e) => {
      clearTimeout(timer);
      resolve({ code: -1, out: '', err: e.code === 'ENOENT' ? 'secret-tool no está instalado' : e.message });
    });
    child.on('close', (code) => {
      clearTimeout(timer);
      resolve({ code: code ?? -1, out, err });
    });
    child.stdin.on('error', () => {});
    child.stdin.end(input ?? '');
  });
}

export class KeyringUnavailable extends Error {}

// The same items the program itself keeps: attribute service plus account.
export async function lookupSecret(account) {
  const r = await run(['lookup', 'service', SERVICE, 'account', account]);
  if (r.code === 0) return r.out.replace(/\n$/, '');
  // secret-tool exits 1 with no output when nothing matches.
  if (r.code === 1 && r.err.trim() === '') return null;
  throw new KeyringUnavailable(r.err.trim() || 'el llavero no responde');
}

export async function storeSecret(account, label, value) {
  const r = await run(['store', '--label=' + label, 'service', SERVICE, 'account', account], value);
  if (r.code !== 0) throw new KeyringUnavailable(r.err.trim() || 'el llavero no responde');
}

export async function clearSecret(account) {
  const r = await run(['clear', 'service', SERVICE, 'account', account]);
  if (r.code !== 0 && r.err.trim() !== '') throw new KeyringUnavailable(r.err.trim());
}
