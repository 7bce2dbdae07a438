// Writes a JSON file atomically: a temporary file in the same folder, synced,
// then renamed over the old one after the old one is copied to ".bak".
import fs from 'node:fs/promises';
import path from 'node:path';
import crypto from 'node:crypto';

export async function writeJsonAtomic(file, doc) {
  const dir = path.dirname(file);
  await fs.mkdir(dir, { recursive: true, mode: 0o700 });
  const tmp = path.join(dir, `.${path.basename(file)}-${crypto.randomUUID()}.tmp`);
  const data = JSON.stringify(doc, null, 2) + '\n';
  let handle;
  try {
    handle = await fs.open(tmp, 'wx', 0o600);
    await handle.writeFile(data);
    await handle.sync();
    await handle.close();
    handle = null;
    try {
      await fs.copyFile(file, file + '.bak');
    } catch (e) {
      if (e.code !== 'ENOENT') throw e;
    }
    await fs.rename(tmp, file);
  } catch (e) {
    if (handle) await handle.close().catch(() => {});
    await fs.rm(tmp, { force: true }).catch(() => {});
    throw e;
  }
}
