#!/bin/sh
# Signs Claude Code in, in the terminal Pebblo opened for it.
if command -v claude >/dev/null 2>&1; then
    claude login
else
    echo "Claude Code no está instalado."
    echo "Instálalo con: npm install -g @anthropic-ai/claude-code"
    echo "y vuelve a pulsar «Conectar Claude» en Pebblo."
fi
printf '\nPulsa Intro para cerrar esta ventana. '
read -r _ || true
