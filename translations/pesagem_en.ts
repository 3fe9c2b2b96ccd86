<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<context>
    <name>AbreTelaPrincipal</name>
    <message>
        <source>Data/hora do servidor é muito diferente do computador local.</source>
        <translation>Server date/time is too different from this computer's.</translation>
    </message>
</context>
<context>
    <name>Pesagem</name>
    <message>
        <source>A tela &quot;%1&quot; ainda não faz parte deste módulo.</source>
        <translation>The screen &quot;%1&quot; is not part of this module yet.</translation>
    </message>
    <message>
        <source>Pesagem do Quarteio</source>
        <translation>Quarter Weighing</translation>
    </message>
    <message>
        <source>Pesagem Gancheira</source>
        <translation>Hook-Rack Weighing</translation>
    </message>
</context>
<context>
    <name>TQuery</name>
    <message>
        <source>Campo %1 não encontrado.</source>
        <translation>Field %1 not found.</translation>
    </message>
    <message>
        <source>A consulta não tem registro corrente.</source>
        <translation>The query has no current record.</translation>
    </message>
</context>
<context>
    <name>U_Funcoes</name>
    <message>
        <source>&lt;Todas&gt;</source>
        <translation>&lt;All&gt;</translation>
    </message>
    <message>
        <source>Sequence %1 não existe!</source>
        <translation>Sequence %1 does not exist!</translation>
    </message>
    <message>
        <source>Tipo de dado inválido!</source>
        <translation>Invalid data type!</translation>
    </message>
</context>
</TS>
