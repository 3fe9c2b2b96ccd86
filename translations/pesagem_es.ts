<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pt_BR">
<context>
    <name>AbreTelaPrincipal</name>
    <message>
        <source>Data/hora do servidor é muito diferente do computador local.</source>
        <translation>La fecha/hora del servidor es muy diferente de la del equipo local.</translation>
    </message>
</context>
<context>
    <name>Pesagem</name>
    <message>
        <source>A tela &quot;%1&quot; ainda não faz parte deste módulo.</source>
        <translation>La pantalla &quot;%1&quot; todavía no forma parte de este módulo.</translation>
    </message>
    <message>
        <source>Pesagem do Quarteio</source>
        <translation>Pesaje del Cuarteo</translation>
    </message>
    <message>
        <source>Pesagem Gancheira</source>
        <translation>Pesaje en Ganchera</translation>
    </message>
</context>
<context>
    <name>TQuery</name>
    <message>
        <source>Campo %1 não encontrado.</source>
        <translation>Campo %1 no encontrado.</translation>
    </message>
    <message>
        <source>A consulta não tem registro corrente.</source>
        <translation>La consulta no tiene registro actual.</translation>
    </message>
</context>
<context>
    <name>U_Funcoes</name>
    <message>
        <source>&lt;Todas&gt;</source>
        <translation>&lt;Todas&gt;</translation>
    </message>
    <message>
        <source>Sequence %1 não existe!</source>
        <translation>¡La secuencia %1 no existe!</translation>
    </message>
    <message>
        <source>Tipo de dado inválido!</source>
        <translation>¡Tipo de dato inválido!</translation>
    </message>
</context>
</TS>
