#!/bin/sh
# Signs Codex in, in the terminal Pebblo opened for it.
if command -v codex >/dev/null 2>&1; then
    codex login
else
    echo "Codex no está instalado."
    echo "Instálalo con: npm install -g @openai/codex"
    echo "y vuelve a pulsar «Conectar Codex» en Pebblo."
fi
printf '\nPulsa Intro para cerrar esta ventana. '
read -r _ || true
